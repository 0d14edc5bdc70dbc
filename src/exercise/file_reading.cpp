// exercise::readFile: the bytes of a regular file, read with the system's own calls
// so that a device or a pipe is recognised before anything waits for it.
#include "exercise_file.h"

#include "runtime/system_errors.h"
#include "runtime/translate.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace exercise {

namespace {

Refusal unreadable(std::string reason) {
    return {{}, std::move(reason), true};
}

// What the path names when it is no regular file.
std::string notARegularFile(mode_t mode) {
    if (S_ISDIR(mode))
        return i18n::tr("Der Pfad nennt einen Ordner, keine Datei.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return i18n::tr("Der Pfad nennt ein Gerät, keine gewöhnliche Datei.");
    if (S_ISFIFO(mode))
        return i18n::tr("Der Pfad nennt eine Pipe (FIFO), keine gewöhnliche Datei.");
    if (S_ISSOCK(mode))
        return i18n::tr("Der Pfad nennt einen Socket, keine gewöhnliche Datei.");
    return i18n::tr("Der Pfad nennt keine gewöhnliche Datei.");
}

// An open descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int get() const { return fd_; }

private:
    int fd_;
};

// At most `limit` bytes, or the system's reason why they cannot be read.
std::variant<std::string, Refusal> readAtMost(int fd, std::size_t limit) {
    std::string bytes;
    char chunk[1 << 16];
    while (bytes.size() < limit) {
        const std::size_t wanted = std::min(sizeof chunk, limit - bytes.size());
        const ssize_t got = ::read(fd, chunk, wanted);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return unreadable(rtl::systemErrorText(errno));
        if (got == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return bytes;
}

} // namespace

std::variant<Exercise, Refusal> readFile(const std::string& path) {
    // Without O_NONBLOCK opening a pipe would wait for a writer; a regular file
    // reads the same either way.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return unreadable(rtl::systemErrorText(errno));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return unreadable(rtl::systemErrorText(errno));
    if (!S_ISREG(status.st_mode))
        return unreadable(notARegularFile(status.st_mode));
    // One byte over the limit is enough for parse to refuse the file as too large.
    auto bytes = readAtMost(file.get(), MaxFileBytes + 1);
    if (auto* refusal = std::get_if<Refusal>(&bytes))
        return std::move(*refusal);
    return parse(std::get<std::string>(bytes));
}

} // namespace exercise
