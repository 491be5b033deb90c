/*
 * Opens a pseudo-terminal pair, puts the program's end in raw mode and the instrument's end in
 * non-blocking mode, and owns both descriptors. It can also own a symbolic link to the device,
 * which the destructor removes only while the link still points at this device.
 */
#include "sim/pseudo_terminal.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace veltro::sim {
namespace {

std::string SystemError(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

}  // namespace

std::unique_ptr<PseudoTerminal> PseudoTerminal::Open(std::string& error) {
    // O_NOCTTY keeps the terminal from becoming the process's controlling terminal; the program's
    // end is opened with it too.
    const int instrumentEnd = posix_openpt(O_RDWR | O_NOCTTY);
    if (instrumentEnd < 0) {
        error = SystemError("posix_openpt");
        return nullptr;
    }
    // Every failure after the instrument's end is open goes through here, so that descriptor is
    // closed and the error names the failing step with errno's text.
    const auto fail = [&](const char* step) -> std::unique_ptr<PseudoTerminal> {
        error = SystemError(step);
        close(instrumentEnd);
        return nullptr;
    };
    // If the device name does not fit these 256 bytes, ptsname_r fails and Open reports "ptsname".
    char name[256];
    if (grantpt(instrumentEnd) != 0)
        return fail("grantpt");
    if (unlockpt(instrumentEnd) != 0)
        return fail("unlockpt");
    if (ptsname_r(instrumentEnd, name, sizeof name) != 0)
        return fail("ptsname");
    const int programEnd = open(name, O_RDWR | O_NOCTTY);
    if (programEnd < 0)
        return fail("open");
    const auto failWithProgramEnd = [&](const char* step) {
        // close can overwrite errno, so it is saved and restored to keep the message about the
        // step that failed.
        const int cause = errno;
        close(programEnd);
        errno = cause;
        return fail(step);
    };
    // Raw: no echo, no line editing, no translation of CR and LF; the bytes pass as they are.
    termios settings{};
    if (tcgetattr(programEnd, &settings) != 0)
        return failWithProgramEnd("tcgetattr");
    cfmakeraw(&settings);
    if (tcsetattr(programEnd, TCSANOW, &settings) != 0)
        return failWithProgramEnd("tcsetattr");
    // Only the instrument's end becomes non-blocking; the program's end keeps its blocking flags.
    const int flags = fcntl(instrumentEnd, F_GETFL);
    if (flags < 0 || fcntl(instrumentEnd, F_SETFL, flags | O_NONBLOCK) != 0)
        return failWithProgramEnd("fcntl");
    return std::unique_ptr<PseudoTerminal>(new PseudoTerminal(instrumentEnd, programEnd, name));
}

PseudoTerminal::PseudoTerminal(int instrumentEnd, int programEnd, std::string devicePath)
    : instrumentEnd_(instrumentEnd), programEnd_(programEnd), devicePath_(std::move(devicePath)) {}

PseudoTerminal::~PseudoTerminal() {
    // The link is removed only if it still points at this device, so a link that another run has
    // made in the meantime survives.
    if (!linkPath_.empty()) {
        char target[256];
        // readlink does not NUL-terminate, so the string is built from the returned length; a
        // target that fills the whole buffer is cut short and does not compare equal.
        const ssize_t length = readlink(linkPath_.c_str(), target, sizeof target);
        if (length > 0 && std::string(target, static_cast<std::size_t>(length)) == devicePath_)
            unlink(linkPath_.c_str());
    }
    close(programEnd_);
    close(instrumentEnd_);
}

bool PseudoTerminal::AddLink(const std::string& linkPath, std::string& error) {
    struct stat existing {};
    // lstat examines the link itself, not its target, so a dangling link left by an earlier run
    // still counts as a link.
    if (lstat(linkPath.c_str(), &existing) == 0) {
        if (!S_ISLNK(existing.st_mode)) {
            error = linkPath + " exists and is not a symbolic link";
            return false;
        }
        unlink(linkPath.c_str());
    }
    if (symlink(devicePath_.c_str(), linkPath.c_str()) != 0) {
        error = SystemError(("symlink " + linkPath).c_str());
        return false;
    }
    linkPath_ = linkPath;
    return true;
}

}  // namespace veltro::sim
