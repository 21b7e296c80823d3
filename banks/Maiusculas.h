#pragma once

class QLineEdit;

// Whatever the user types into the edit arrives in capitals (the old edits' upper-case mode).
void DigitaMaiusculas(QLineEdit *edit);
