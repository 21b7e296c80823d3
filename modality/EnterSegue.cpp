/*
 * Wraps a memo's key handler so that Enter moves the focus on and other keys go to the handler it
 * had.
 */
#include "modality/EnterSegue.h"

#include "platform/ui/Window.h"

#include <QChar>

void EnterSegue(kv::ui::Window &janela, kv::ui::Control &memo)
{
    // Copied now, so the memo's own handler must be set before this call; one assigned later would
    // replace the wrapper.
    auto depois = memo.OnKeyPress;
    memo.OnKeyPress = [&janela, depois](QChar &tecla) {
        if (tecla == QLatin1Char('\r') || tecla == QLatin1Char('\n')) {
            tecla = QChar();
            janela.SelectNext(true);
            return;
        }
        if (depois)
            depois(tecla);
    };
}
