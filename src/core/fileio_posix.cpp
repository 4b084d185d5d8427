#include "core/errnotext.h"
#include "core/fileio.h"
#include "core/translation.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace korvala {

namespace {

FailureKind kindOfError(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FailureKind::DiskFull;
    case EACCES:
    case EPERM:
        return FailureKind::NoPermission;
    case EROFS:
        return FailureKind::ReadOnly;
    case ENOENT:
    case ENOTDIR:
        return FailureKind::NotFound;
    default:
        return FailureKind::Failed;
    }
}

std::string systemErrorText(int error) {
    switch (error) {
    case ENOSPC:
        return translate("Files", "brak miejsca na dysku");
    case EDQUOT:
        return translate("Files", "przekroczony przydział miejsca na dysku");
    case EACCES:
    case EPERM:
        return translate("Files", "brak uprawnień");
    case EROFS:
        return translate("Files", "system plików jest tylko do odczytu");
    case ENOENT:
        return translate("Files", "plik lub folder nie istnieje");
    case EISDIR:
        return translate("Files", "to jest folder");
    case ENOTDIR:
        return translate("Files", "część ścieżki nie jest folderem");
    case EIO:
        return translate("Files", "błąd wejścia/wyjścia urządzenia");
    case EFBIG:
        return translate("Files", "plik byłby za duży");
    case ENAMETOOLONG:
        return translate("Files", "za długa nazwa pliku");
    case ELOOP:
        return translate("Files", "za dużo dowiązań symbolicznych w ścieżce");
    case ENOTTY:
        return translate("Files", "to urządzenie nie jest portem szeregowym (nie przyjmuje ustawień portu)");
    case EBUSY:
        return translate("Files", "urządzenie jest zajęte");
    case ENXIO:
    case ENODEV:
        return translate("Files", "nie ma takiego urządzenia albo nie jest gotowe");
    case EINVAL:
        return translate("Files", "urządzenie nie przyjmuje takich ustawień");
    case EAGAIN:
        return translate("Files", "zasób jest chwilowo niedostępny");
    case EINTR:
        return translate("Files", "przerwane przez sygnał");
    case EEXIST:
        return translate("Files", "plik już istnieje");
    case EMFILE:
    case ENFILE:
        return translate("Files", "za dużo otwartych plików");
    case ETXTBSY:
        return translate("Files", "plik jest w użyciu");
    case EXDEV:
        return translate("Files", "plik i folder leżą w różnych systemach plików");
    case ENOMEM:
        return translate("Files", "brak pamięci");
    case EBADF:
        return translate("Files", "nieprawidłowy uchwyt pliku");
    case ECONNRESET:
    case EPIPE:
        return translate("Files", "połączenie zostało zerwane");
    default:
        return withArgs(translate("Files", "błąd systemu nr %1"), {std::to_string(error)});
    }
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now; close() reports the last write errors of some file systems.
    int close() { return ::close(std::exchange(fd_, -1)); }

private:
    int fd_;
};

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

Outcome<> failed(int error) {
    return Outcome<>::failure(kindOfError(error), systemErrorText(error));
}

// A link is followed, so that saving through it replaces the file it points to, or
// creates it when it does not exist yet (a dangling link stays a link).
std::string resolved(const std::string& path) {
    std::string current = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(current.c_str(), target, sizeof target - 1);
        if (n < 0) return current;
        const std::string next(target, static_cast<std::size_t>(n));
        current = next.starts_with('/') ? next : folderOf(current) + "/" + next;
    }
    return current;
}

// A file that nobody may write is not replaced behind its owner's back, not even by root,
// as a shell's redirection would refuse it.
Outcome<> replaceable(const std::string& target, const struct stat& info) {
    if ((info.st_mode & 0222) == 0)
        return Outcome<>::failure(FailureKind::ReadOnly, translate("Files", "plik jest tylko do odczytu"));
    if (::access(target.c_str(), W_OK) != 0) return failed(errno);
    return {};
}

// A save's temporary file: short, so that it fits wherever the file's own name fits, and
// named with its process, so that a later save can tell a leftover of a save that was
// killed from one that another program runs right now.
constexpr std::string_view kTemporaryPrefix = ".pckorvala-";
constexpr std::string_view kTemporarySuffix = ".tmp";

std::string temporaryName(unsigned random) {
    return std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" +
           std::to_string(random % 1000000) + std::string(kTemporarySuffix);
}

// Removes the temporary files that saves into the folder left behind when their process
// died mid-way (SIGKILL, a power cut); a save still running keeps its file.
void removeLeftovers(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) continue;
        const std::string_view middle = name.substr(
            kTemporaryPrefix.size(), name.size() - kTemporaryPrefix.size() - kTemporarySuffix.size());
        const std::size_t dash = middle.find('-');
        if (dash == std::string_view::npos) continue;
        const std::string pid(middle.substr(0, dash));
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos || pid.size() > 9)
            continue;
        if (::kill(static_cast<pid_t>(std::stol(pid)), 0) != 0 && errno == ESRCH)
            (void)::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

Outcome<> regular(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return Outcome<>::failure(translate("Files", "to jest folder"));
    if (!S_ISREG(info.st_mode)) return Outcome<>::failure(translate("Files", "to nie jest zwykły plik"));
    return {};
}

} // namespace

std::optional<std::string> errnoTextOf(std::string_view systemText) {
    // The C library's own English text of each number it knows, matched back to it.
    for (int error = 1; error < 200; ++error)
        if (systemText == std::strerror(error)) return systemErrorText(error);
    return std::nullopt;
}

Outcome<std::vector<std::uint8_t>> readRegularFile(const std::string& path, std::size_t limit) {
    using Result = Outcome<std::vector<std::uint8_t>>;
    // Never blocks: a FIFO opened without O_NONBLOCK would wait for a writer forever.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return Result::failure(failed(errno), systemErrorText(errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return Result::failure(failed(errno), systemErrorText(errno));
    if (auto ok = regular(info); !ok.ok()) return Result::failure(ok, ok.error());
    std::vector<std::uint8_t> bytes(std::min<std::size_t>(limit, static_cast<std::size_t>(info.st_size)));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Result::failure(failed(errno), systemErrorText(errno));
        if (n == 0) break; // the file shrank meanwhile
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

bool fileMissing(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

Outcome<> checkWritable(const std::string& path) {
    const std::string target = resolved(path);
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        if (auto ok = regular(info); !ok.ok()) return ok;
        if (auto ok = replaceable(target, info); !ok.ok()) return ok;
    } else if (errno != ENOENT) {
        return failed(errno); // a name too long, a folder on the way that is a file
    }
    if (::access(folderOf(target).c_str(), W_OK | X_OK) != 0) return failed(errno);
    if (::stat(target.c_str(), &info) == 0) return {};
    // Only making the file tells whether the file system takes its name: it goes again at once.
    const int probe = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (probe < 0) return failed(errno);
    ::close(probe);
    ::unlink(target.c_str());
    return {};
}

Outcome<> writeFileSafely(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string target = resolved(path);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        if (auto ok = regular(existing); !ok.ok()) return ok;
        if (auto ok = replaceable(target, existing); !ok.ok()) return ok;
    }
    // The temporary file lives beside the target, so that the final rename stays on one
    // file system and is atomic.
    const std::string folder = folderOf(target);
    removeLeftovers(folder);
    std::string temporary;
    int raw = -1;
    std::random_device random;
    for (int attempt = 0; attempt < 100 && raw < 0; ++attempt) {
        temporary = folder + "/" + temporaryName(random());
        raw = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (raw < 0 && errno != EEXIST) return failed(errno);
    }
    if (raw < 0) return failed(EEXIST);
    Descriptor fd(raw);
    const auto abandon = [&](int error) {
        fd.close();
        ::unlink(temporary.c_str());
        return failed(error);
    };
    // The new file keeps the old one's group and mode where the user may set them (the
    // group first: changing it may clear set-id bits that the mode then restores).
    if (exists) {
        [[maybe_unused]] const int grouped = ::fchown(fd.get(), static_cast<uid_t>(-1), existing.st_gid);
        (void)::fchmod(fd.get(), existing.st_mode & 07777);
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return abandon(errno);
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.get()) != 0) return abandon(errno);
    if (fd.close() != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failed(error);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failed(error);
    }
    // The rename itself reaches the disk with the folder.
    if (Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); opened.get() >= 0)
        (void)::fsync(opened.get());
    return {};
}

} // namespace korvala
