// Whole files on Windows: the wide-character API, so that every Polish letter of a path
// counts; a save goes to a temporary file beside the target, reaches the disk, and only
// then replaces the target in one step.
#include "core/fileio.h"
#include "core/translation.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <random>
#include <string_view>
#include <utility>

namespace korvala {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The path as the wide API takes it: a long one (260 characters and more) in its "\\?\"
// form, which knows no length limit but also no "/", "." or "..", so it is made whole first.
std::wstring wide(const std::string& path) {
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), out.data(), size);
    constexpr std::size_t kShortLimit = MAX_PATH - 12; // a folder's name must leave room for "8.3"
    if (out.size() < kShortLimit || out.starts_with(L"\\\\?\\")) return out;
    const DWORD length = ::GetFullPathNameW(out.c_str(), 0, nullptr, nullptr);
    if (length == 0) return out;
    std::wstring full(length, L'\0');
    full.resize(::GetFullPathNameW(out.c_str(), length, full.data(), nullptr));
    if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

FailureKind kindOfError(DWORD error) {
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_FILE_TOO_LARGE:
        return FailureKind::DiskFull;
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_LOGON_FAILURE:
        return FailureKind::NoPermission;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return FailureKind::Busy;
    case ERROR_WRITE_PROTECT:
        return FailureKind::ReadOnly;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_DRIVE:
        return FailureKind::NotFound;
    default:
        return FailureKind::Failed;
    }
}

std::string errorText(DWORD error) {
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return translate("Files", "brak miejsca na dysku");
    case ERROR_ACCESS_DENIED:
        return translate("Files", "brak uprawnień");
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return translate("Files", "plik jest otwarty w innym programie");
    case ERROR_WRITE_PROTECT:
        return translate("Files", "dysk jest chroniony przed zapisem");
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return translate("Files", "plik lub folder nie istnieje");
    case ERROR_INVALID_NAME:
        return translate("Files", "nieprawidłowa nazwa pliku");
    case ERROR_FILENAME_EXCED_RANGE:
        return translate("Files", "za długa nazwa pliku");
    case ERROR_FILE_TOO_LARGE:
        return translate("Files", "plik byłby za duży");
    // A path can meet these on a network share, a drive that is not there, or a name
    // Windows reads otherwise.
    case ERROR_BAD_NETPATH:
        return translate("Files", "nie można znaleźć komputera w sieci");
    case ERROR_BAD_NET_NAME:
        return translate("Files", "komputer w sieci nie udostępnia takiego folderu");
    case ERROR_BAD_DEV_TYPE:
        return translate("Files", "ścieżka sieciowa nie prowadzi do udostępnionego folderu");
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
        return translate("Files", "nieprawidłowa ścieżka");
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_LOGON_FAILURE:
        return translate("Files", "komputer w sieci odmówił dostępu");
    case ERROR_UNEXP_NET_ERR:
    case ERROR_NETNAME_DELETED:
    case ERROR_BAD_NET_RESP:
    case ERROR_SEM_TIMEOUT:
    case ERROR_REM_NOT_LIST:
    case ERROR_NO_NET_OR_BAD_PATH:
    case ERROR_NETWORK_UNREACHABLE:
    case ERROR_HOST_UNREACHABLE:
        return translate("Files", "połączenie z komputerem w sieci nie działa");
    case ERROR_INVALID_DRIVE:
        return translate("Files", "nie ma takiego dysku");
    case ERROR_NOT_READY:
        return translate("Files", "dysk nie jest gotowy (brak nośnika?)");
    case ERROR_CANT_RESOLVE_FILENAME:
        return translate("Files", "dowiązania w ścieżce tworzą pętlę");
    default:
        return withArgs(translate("Files", "błąd systemu Windows %1"), {std::to_string(error)});
    }
}

template <typename T = void> Outcome<T> failed(DWORD error) {
    return Outcome<T>::failure(kindOfError(error), errorText(error));
}

// Closes a handle when it goes out of scope.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (valid()) ::CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    // Closes now; a close can report a late write error.
    bool close() { return ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0; }

private:
    HANDLE handle_;
};

// What stands at the path now: nothing, a folder, or a file and whether it is read-only.
Outcome<> existingFile(const std::wstring& path, bool& exists, DWORD& attributes) {
    attributes = ::GetFileAttributesW(path.c_str());
    exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) return {};
        return failed(error);
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return Outcome<>::failure(translate("Files", "to jest folder"));
    if (attributes & FILE_ATTRIBUTE_DEVICE)
        return Outcome<>::failure(translate("Files", "to nie jest zwykły plik"));
    return {};
}

// A file that a save may replace: nothing there yet, or a regular file that is not read-only.
// A name that Windows would take for something else: a device (CON, NUL, COM0 to COM9 and
// COM¹ to COM³, LPT likewise, with any extension), an alternate data stream ("baza:strumień.kvr"), or a name
// whose trailing dot or blank Windows silently drops. Refused before anything is done.
Outcome<> ordinaryName(const std::wstring& path) {
    const auto slash = path.find_last_of(L"\\/");
    const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const auto bad = [](const std::string& why) { return Outcome<>::failure(FailureKind::BadData, why); };
    // NTFS and FAT take 255 UTF-16 units a name; a longer one would only fail at the end of a save.
    constexpr std::size_t kLongestName = 255;
    if (name.size() > kLongestName) return failed(ERROR_FILENAME_EXCED_RANGE);
    if (name.find(L':') != std::wstring::npos && !(slash == std::wstring::npos && name.size() == 2))
        return bad(translate(
            "Files",
            "dwukropek w nazwie pliku oznacza w Windows strumień danych, nie plik; wybierz inną nazwę"));
    if (!name.empty() && (name.back() == L'.' || name.back() == L' '))
        return bad(translate(
            "Files", "Windows pomija kropkę albo spację na końcu nazwy pliku; wybierz nazwę bez nich"));
    std::wstring stem = name.substr(0, name.find(L'.'));
    while (!stem.empty() && stem.back() == L' ')
        stem.pop_back();
    for (wchar_t& c : stem)
        c = static_cast<wchar_t>(std::towupper(c));
    static const std::wstring kDevices[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
    const bool numbered = stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT")) &&
                          ((stem[3] >= L'0' && stem[3] <= L'9') || stem[3] == L'\u00B9' ||
                           stem[3] == L'\u00B2' || stem[3] == L'\u00B3');
    if (numbered || std::ranges::find(kDevices, stem) != std::end(kDevices))
        return bad(translate(
            "Files", "to nazwa zastrzeżona w Windows dla urządzenia (CON, NUL, COM1, LPT1…), nie dla pliku"));
    return {};
}

Outcome<> replaceable(const std::wstring& path, bool& exists, DWORD& attributes) {
    if (auto ok = ordinaryName(path); !ok.ok()) return ok;
    if (auto ok = existingFile(path, exists, attributes); !ok.ok()) return ok;
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY))
        return Outcome<>::failure(FailureKind::ReadOnly, translate("Files", "plik jest tylko do odczytu"));
    return {};
}

std::wstring folderOf(const std::wstring& path) {
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash == 0 ? 1 : slash);
}

} // namespace

Outcome<Bytes> readRegularFile(const std::string& path, std::size_t limit) {
    using Result = Outcome<Bytes>;
    const std::wstring name = wide(path);
    bool exists = false;
    DWORD attributes = 0;
    if (auto ok = existingFile(name, exists, attributes); !ok.ok()) return Result::failure(ok, ok.error());
    if (!exists) return failed<Bytes>(ERROR_FILE_NOT_FOUND);
    Handle file(::CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return failed<Bytes>(::GetLastError());
    // A pipe or a device would block or never end.
    if (::GetFileType(file.get()) != FILE_TYPE_DISK)
        return Result::failure(translate("Files", "to nie jest zwykły plik"));
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size)) return failed<Bytes>(::GetLastError());
    Bytes bytes(std::min<std::size_t>(limit, static_cast<std::size_t>(size.QuadPart)));
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD n = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
        if (!::ReadFile(file.get(), bytes.data() + done, chunk, &n, nullptr))
            return failed<Bytes>(::GetLastError());
        if (n == 0) break; // the file shrank meanwhile
        done += n;
    }
    bytes.resize(done);
    return bytes;
}

bool fileMissing(const std::string& path) {
    if (::GetFileAttributesW(wide(path).c_str()) != INVALID_FILE_ATTRIBUTES) return false;
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

Outcome<> checkWritable(const std::string& path) {
    const std::wstring name = wide(path);
    bool exists = false;
    DWORD attributes = 0;
    if (auto ok = replaceable(name, exists, attributes); !ok.ok()) return ok;
    const DWORD folder = ::GetFileAttributesW(folderOf(name).c_str());
    if (folder == INVALID_FILE_ATTRIBUTES) return failed(::GetLastError());
    if (!(folder & FILE_ATTRIBUTE_DIRECTORY)) return failed(ERROR_PATH_NOT_FOUND);
    if (exists) return {};
    // Only making the file tells whether the system takes its name (too long, a reserved
    // word): it goes again as it is closed.
    Handle probe(::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (!probe.valid()) return failed(::GetLastError());
    return {};
}

namespace {

// A save's temporary file: short, so that it fits wherever the file's own name fits.
constexpr std::wstring_view kTemporaryPrefix = L".pckorvala-";

// Removes what saves into the folder left behind when their process died mid-way; a save
// still running holds its file open without sharing, so it cannot be deleted.
void removeLeftovers(const std::wstring& folder) {
    WIN32_FIND_DATAW found{};
    const std::wstring pattern = folder + L"\\" + std::wstring(kTemporaryPrefix) + L"*.tmp";
    HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do
        ::DeleteFileW((folder + L"\\" + found.cFileName).c_str());
    while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

} // namespace

Outcome<> writeFileSafely(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::wstring target = wide(path);
    bool exists = false;
    DWORD attributes = 0;
    if (auto ok = replaceable(target, exists, attributes); !ok.ok()) return ok;
    // The temporary file lives beside the target, so that the move stays on one volume.
    const std::wstring folder = folderOf(target);
    removeLeftovers(folder);
    std::wstring temporary;
    HANDLE raw = INVALID_HANDLE_VALUE;
    std::random_device random;
    for (int attempt = 0; attempt < 100 && raw == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = folder + L"\\" + std::wstring(kTemporaryPrefix) +
                    std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(random() % 1000000) +
                    L".tmp";
        raw = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
        if (raw == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS)
            return failed(::GetLastError());
    }
    if (raw == INVALID_HANDLE_VALUE) return failed(ERROR_FILE_EXISTS);
    Handle file(raw);
    // The old file stays; the temporary one goes.
    const auto abandon = [&](DWORD error) {
        if (file.valid()) file.close();
        ::DeleteFileW(temporary.c_str());
        return failed(error);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD n = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
        if (!::WriteFile(file.get(), bytes.data() + done, chunk, &n, nullptr))
            return abandon(::GetLastError());
        done += n;
    }
    if (!::FlushFileBuffers(file.get())) return abandon(::GetLastError());
    if (!file.close()) return abandon(::GetLastError());
    // The file keeps its attributes (hidden, archive); read-only was refused above.
    if (exists) ::SetFileAttributesW(temporary.c_str(), attributes);
    if (!::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return abandon(::GetLastError());
    return {};
}

} // namespace korvala
