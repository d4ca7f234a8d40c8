#pragma once
#include <dlfcn.h>

#include <string>

// A library opened when it is first needed instead of linked, so a run that never needs it never
// loads and relocates it (the voice, libcurl and what it brings). It stays open for the run.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
        if (!handle_) why_ = dlerror();
    }
    bool open() const { return handle_ != nullptr; }

    // Points `to` at the library's function `name`; false, and why() says so, when it has none.
    template <class F>
    bool bind(const char* name, F& to) {
        to = handle_ ? reinterpret_cast<F>(dlsym(handle_, name)) : nullptr;
        if (!to && handle_) why_ = std::string("no ") + name + " in the library";
        return to != nullptr;
    }
    const std::string& why() const { return why_; }

private:
    void* handle_;
    std::string why_;
};
