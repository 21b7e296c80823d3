#pragma once

#include <QObject>

namespace kv::lang {

// Interface languages, numbered as the host passes them.
enum class Language : int { Portuguese = 1, Spanish = 2, English = 3 };

// The active interface language of the module; every window's translator follows it.
class LangDispatcher : public QObject
{
    Q_OBJECT

public:
    explicit LangDispatcher(QObject *parent = nullptr);

    // The module's one dispatcher (the data module's).
    static LangDispatcher &main();

    Language language() const { return m_language; }
    int languageNumber() const { return int(m_language); }
    // 1 Portuguese, 2 Spanish, 3 English; any other number is refused (false, nothing changes).
    bool setLanguage(int number);
    void setLanguage(Language language);

    static bool isValidLanguage(int number) { return number >= 1 && number <= 3; }

Q_SIGNALS:
    void languageChanged(kv::lang::Language language);

private:
    Language m_language = Language::Portuguese;
};

} // namespace kv::lang
