// A global the test sets, put back as it was found when the test ends, however
// it ends: a test leaves every global it changes as it found it, so that no
// other test depends on the order the tests run in.
#pragma once

#include <utility>

namespace qmtest {

template <class T>
class KeptGlobal {
public:
    explicit KeptGlobal(T& global) : global_(global), saved_(global) {}
    // Holds the global at `value` until then.
    KeptGlobal(T& global, T value) : KeptGlobal(global) { global_ = std::move(value); }
    ~KeptGlobal() { global_ = std::move(saved_); }
    KeptGlobal(const KeptGlobal&) = delete;
    KeptGlobal& operator=(const KeptGlobal&) = delete;

private:
    T& global_;
    T saved_;
};

}  // namespace qmtest
