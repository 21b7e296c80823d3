#pragma once

#include <QColor>
#include <QString>

namespace kv::ui {

// A control colour: a named system colour or a plain RGB value. System colours compare by
// name, so "menu colour" and "button face" stay apart even where they look alike.
struct UiColor
{
    QString name; // empty for a plain RGB colour
    QColor rgb;

    static UiColor system(const QString &name, QColor rgb) { return UiColor{name, rgb}; }
    static UiColor fromRgb(QColor rgb) { return UiColor{QString(), rgb}; }
    bool isValid() const { return rgb.isValid(); }

    friend bool operator==(const UiColor &a, const UiColor &b)
    {
        return a.name == b.name && a.rgb == b.rgb;
    }
};

namespace colors {
// Enabled editors.
inline UiColor window() { return UiColor::system(QStringLiteral("clWindow"), QColor(255, 255, 255)); }
// Disabled editors.
inline UiColor btnFace() { return UiColor::system(QStringLiteral("clBtnFace"), QColor(240, 240, 240)); }
// Locked choice boxes and read-only editors.
inline UiColor menu() { return UiColor::system(QStringLiteral("clMenu"), QColor(240, 240, 240)); }
inline UiColor white() { return UiColor::system(QStringLiteral("clWhite"), QColor(255, 255, 255)); }
inline UiColor navy() { return UiColor::system(QStringLiteral("clNavy"), QColor(0, 0, 128)); }
} // namespace colors

} // namespace kv::ui
