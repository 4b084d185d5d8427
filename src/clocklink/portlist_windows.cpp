// The serial ports as Windows knows them (SetupAPI): the port's name, the friendly name
// ("USB Serial Port (COM3)") and the maker. An adapter whose driver failed is listed too,
// with the reason, rather than silently missing.
#include "clocklink/portlist.h"

#include "ports/portconfig.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h:
#include <cfgmgr32.h>
#include <devguid.h>
#include <initguid.h>
#include <setupapi.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace korvala {

namespace {

QString deviceProperty(HDEVINFO devices, SP_DEVINFO_DATA& device, DWORD property) {
    wchar_t buffer[512] = {};
    if (!SetupDiGetDeviceRegistryPropertyW(devices, &device, property, nullptr,
                                           reinterpret_cast<BYTE*>(buffer), sizeof buffer - sizeof(wchar_t),
                                           nullptr))
        return {};
    return QString::fromWCharArray(buffer).trimmed();
}

// The COM name the ports class gave the device, from its own registry key.
QString comName(HDEVINFO devices, SP_DEVINFO_DATA& device) {
    HKEY key = SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
    if (key == INVALID_HANDLE_VALUE) return {};
    wchar_t buffer[64] = {};
    DWORD size = sizeof buffer - sizeof(wchar_t);
    DWORD type = 0;
    const bool found = RegQueryValueExW(key, L"PortName", nullptr, &type, reinterpret_cast<BYTE*>(buffer),
                                        &size) == ERROR_SUCCESS &&
                       type == REG_SZ;
    RegCloseKey(key);
    return found ? QString::fromWCharArray(buffer).trimmed() : QString();
}

// What the device manager's problem code means to a fancier, in Polish.
QString problemHint(ULONG code) {
    switch (code) {
    case CM_PROB_FAILED_INSTALL:
    case CM_PROB_DRIVER_FAILED_LOAD:
        return QCoreApplication::translate(
                   "Line", "brak sterownika (kod %1 w Menedżerze urządzeń); zainstaluj sterownik przewodu "
                           "od jego producenta")
            .arg(code);
    case CM_PROB_DISABLED:
        return QCoreApplication::translate(
                   "Line", "urządzenie jest wyłączone (kod %1 w Menedżerze urządzeń); włącz je tam")
            .arg(code);
    default:
        return QCoreApplication::translate(
                   "Line", "sterownik nie uruchomił urządzenia (kod %1 w Menedżerze urządzeń); przewody z "
                           "podrobionym układem PL2303 działają tylko ze starszym sterownikiem, przewody z "
                           "układem FTDI działają zawsze")
            .arg(code);
    }
}

std::optional<quint16> hardwareNumber(const QString& hardwareId, const QString& key) {
    const auto match = QRegularExpression(key + QStringLiteral("_([0-9A-Fa-f]{4})")).match(hardwareId);
    if (!match.hasMatch()) return std::nullopt;
    return static_cast<quint16>(match.captured(1).toUShort(nullptr, 16));
}

// Ports that no device of the ports class stands behind (some virtual ports, wine's) are
// still in the system's map of serial devices.
void addSerialCommPorts(QList<PortEntry>& ports) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return;
    for (DWORD i = 0;; ++i) {
        wchar_t valueName[256] = {};
        wchar_t data[64] = {};
        DWORD nameSize = 255, dataSize = sizeof data - sizeof(wchar_t), type = 0;
        if (RegEnumValueW(key, i, valueName, &nameSize, nullptr, &type, reinterpret_cast<BYTE*>(data),
                          &dataSize) != ERROR_SUCCESS)
            break;
        const QString name = QString::fromWCharArray(data).trimmed();
        if (type != REG_SZ || name.isEmpty() ||
            std::ranges::any_of(ports, [&](const PortEntry& e) { return e.name == name; }))
            continue;
        PortEntry entry;
        entry.name = name;
        entry.device = QString::fromStdString(portDevice(name.toStdString()));
        ports << entry;
    }
    RegCloseKey(key);
}

} // namespace

QList<PortEntry> availablePorts() {
    QList<PortEntry> ports;
    HDEVINFO devices = SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (devices == INVALID_HANDLE_VALUE) {
        addSerialCommPorts(ports);
        sortPorts(ports);
        return ports;
    }
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD i = 0; SetupDiEnumDeviceInfo(devices, i, &device); ++i) {
        PortEntry entry;
        entry.name = comName(devices, device);
        entry.description = deviceProperty(devices, device, SPDRP_FRIENDLYNAME);
        if (entry.description.isEmpty())
            entry.description = deviceProperty(devices, device, SPDRP_DEVICEDESC);
        entry.manufacturer = deviceProperty(devices, device, SPDRP_MFG);
        const QString hardwareId = deviceProperty(devices, device, SPDRP_HARDWAREID);
        entry.vendorId = hardwareNumber(hardwareId, QStringLiteral("VID"));
        entry.productId = hardwareNumber(hardwareId, QStringLiteral("PID"));
        ULONG status = 0, problem = 0;
        if (CM_Get_DevNode_Status(&status, &problem, device.DevInst, 0) == CR_SUCCESS &&
            (status & DN_HAS_PROBLEM))
            entry.problem = problemHint(problem);
        // Printer ports share the class; a device without a COM name is listed only when it
        // is broken, which is when a fancier needs to hear of it.
        if (entry.name.startsWith(QStringLiteral("LPT"))) continue;
        if (entry.name.isEmpty()) {
            if (entry.problem.isEmpty()) continue;
            entry.name = entry.description;
        }
        entry.device = QString::fromStdString(portDevice(entry.name.toStdString()));
        if (std::ranges::none_of(ports, [&](const PortEntry& e) { return e.name == entry.name; }))
            ports << entry;
    }
    SetupDiDestroyDeviceInfoList(devices);
    addSerialCommPorts(ports);
    sortPorts(ports);
    return ports;
}

} // namespace korvala
