/*
 * Installs on a line edit a validator that accepts any text after rewriting it in capitals; the
 * edit owns the validator.
 */
#include "banks/Maiusculas.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class ValidadorMaiusculas : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace

void DigitaMaiusculas(QLineEdit *edit)
{
    edit->setValidator(new ValidadorMaiusculas(edit));
}
