#pragma once

#include <QPageSize>
#include <QSizeF>

namespace kv::report {

// Report layouts are given in millimetres; offsets taken over from window designs are screen
// pixels at 96 dots per inch and are converted here, once.
inline constexpr double kMmPerInch = 25.4;
inline constexpr double kScreenDpi = 96.0;

constexpr double pixelsToMm(double pixels) { return pixels * kMmPerInch / kScreenDpi; }
constexpr double mmToPixels(double mm) { return mm * kScreenDpi / kMmPerInch; }
constexpr double mmToDevice(double mm, double dpi) { return mm * dpi / kMmPerInch; }

enum class Orientation { Portrait, Landscape };

// The paper, its orientation and the margins, all in millimetres.
struct PageSetup
{
    QSizeF paperMm{210.0, 297.0}; // portrait size of the paper (A4)
    Orientation orientation = Orientation::Portrait;
    double leftMm = 10.0;
    double topMm = 10.0;
    double rightMm = 10.0;
    double bottomMm = 10.0;

    // The sheet as it lies for this orientation.
    double pageWidthMm() const;
    double pageHeightMm() const;
    // The printable area between the margins.
    double bodyWidthMm() const { return pageWidthMm() - leftMm - rightMm; }
    double bodyHeightMm() const { return pageHeightMm() - topMm - bottomMm; }
    QPageSize pageSize() const;
};

} // namespace kv::report
