/*
 * Holds the active interface language and signals each change of it to the listeners.
 */
#include "platform/lang/LangDispatcher.h"

namespace kv::lang {

LangDispatcher::LangDispatcher(QObject *parent)
    : QObject(parent)
{
}

LangDispatcher &LangDispatcher::main()
{
    static LangDispatcher dispatcher;
    return dispatcher;
}

bool LangDispatcher::setLanguage(int number)
{
    if (!isValidLanguage(number))
        return false;
    setLanguage(static_cast<Language>(number));
    return true;
}

void LangDispatcher::setLanguage(Language language)
{
    // Choosing the current language again emits nothing, so listeners do not repeat their work.
    if (language == m_language)
        return;
    m_language = language;
    Q_EMIT languageChanged(language);
}

} // namespace kv::lang
