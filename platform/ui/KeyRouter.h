#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace kv::ui {

// One application-wide filter that gives our windows their keyboard habits (menu short-cuts
// anywhere in the window, key preview, F3) and runs the exit and enter handlers of controls
// when the user moves the focus with the mouse or Tab. An exit handler that throws puts the
// focus back on the control it was leaving.
class KeyRouter : public QObject
{
    Q_OBJECT

public:
    static void install();

    // While one lives, focus changes run no exit or enter handlers (the window moves the
    // focus itself after running them).
    class FocusSuppressor
    {
    public:
        FocusSuppressor();
        ~FocusSuppressor();
        FocusSuppressor(const FocusSuppressor &) = delete;
        FocusSuppressor &operator=(const FocusSuppressor &) = delete;
    };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyRouter();
    void focusChanged(QWidget *old, QWidget *now);
};

} // namespace kv::ui
