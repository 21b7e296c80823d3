#pragma once

namespace kv::ui {

// Results of a modal window or message box. The numbers are the ones the module compares
// with (Yes is 6), so they must not change.
enum class ModalResult : int {
    None = 0,
    OK = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7,
};

inline constexpr int toInt(ModalResult r) { return static_cast<int>(r); }

} // namespace kv::ui
