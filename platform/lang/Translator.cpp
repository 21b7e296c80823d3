/*
 * Keeps a table of translated properties and named constants for one window. add and addConstant
 * only store entries; apply writes the properties into the controls, by request or when the
 * dispatcher signals a change. Constants are looked up at each call, so they follow the language
 * without being applied.
 */
#include "platform/lang/Translator.h"

#include <QVariant>

#include <cstdio>

namespace kv::lang {

const QString &Texts::in(Language language) const
{
    switch (language) {
    case Language::Spanish:
        return spanish.isEmpty() ? portuguese : spanish;
    case Language::English:
        return english.isEmpty() ? portuguese : english;
    case Language::Portuguese:
        break;
    }
    return portuguese;
}

Translator::Translator(QObject *root, LangDispatcher *dispatcher)
    : QObject(root)
    , m_root(root)
    , m_dispatcher(dispatcher ? dispatcher : &LangDispatcher::main())
{
    setObjectName(QStringLiteral("siLang"));
    connect(m_dispatcher, &LangDispatcher::languageChanged, this,
            [this](Language language) { apply(language); });
}

Translator &Translator::add(const QString &control, const QString &property, Texts texts)
{
    m_properties.push_back(TranslatedProperty{control, property, std::move(texts)});
    return *this;
}

Translator &Translator::addConstant(const QString &name, Texts texts)
{
    m_constants.insert(name, std::move(texts));
    return *this;
}

Language Translator::language() const
{
    // The dispatcher is held by QPointer and may be destroyed first; Portuguese is then the
    // answer.
    return m_dispatcher ? m_dispatcher->language() : Language::Portuguese;
}

void Translator::apply()
{
    apply(language());
}

void Translator::apply(Language language)
{
    if (!m_root)
        return;
    for (const TranslatedProperty &p : m_properties) {
        // findChild searches descendants only, so the window itself has to be matched here, by an
        // empty name or its own.
        QObject *target = p.control.isEmpty() || p.control == m_root->objectName()
                              ? m_root.data()
                              : m_root->findChild<QObject *>(p.control);
        const QByteArray property = p.property.toLatin1();
        // A property the target lacks reads as an invalid QVariant, so this one test catches both
        // missing properties and those that are not strings.
        if (!target || target->property(property.constData()).userType() != QMetaType::QString) {
            std::fprintf(stderr, "kalvo: translation of %s.%s has no target in %s\n",
                         qPrintable(p.control), property.constData(),
                         qPrintable(m_root->objectName()));
            continue;
        }
        target->setProperty(property.constData(), p.texts.in(language));
    }
}

QString Translator::constant(const QString &name) const
{
    const auto it = m_constants.constFind(name);
    return it == m_constants.cend() ? QString() : it->in(language());
}

} // namespace kv::lang
