// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileError.h"

#include <cerrno>
#include <new>
#include <stdexcept>
#include <system_error>

namespace korvid {

// Builds each FileError from an error number with the system's text for it, or from a caught
// exception, whose own message is kept where it says more than the number.
FileError FileErrorFromErrno(int code) {
    return FileError{code, std::error_code(code, std::generic_category()).message()};
}

FileError FileErrorFromException(const std::exception_ptr& exception) {
    try {
        // The pointer must hold an exception; rethrowing a null one is undefined.
        std::rethrow_exception(exception);
    } catch (const std::bad_alloc&) {
        return FileErrorFromErrno(ENOMEM);
    } catch (const std::length_error&) {
        return FileErrorFromErrno(ENOMEM);
    } catch (const std::system_error& error) {
        // Has to stand before std::exception, its base class, or the code would be lost to EIO.
        return FileError{error.code().value(), error.what()};
    } catch (const std::exception& error) {
        return FileError{EIO, error.what()};
    } catch (...) {
        return FileErrorFromErrno(EIO);
    }
}

} // namespace korvid
