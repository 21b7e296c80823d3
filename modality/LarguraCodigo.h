#pragma once

class QLineEdit;

// Makes a code edit wide enough to show `digitos` digits whole in its own font: a boleto's typed
// line (47) or a collection code (44) read at a glance, not scrolled inside a narrower edit.
void LarguraParaDigitos(QLineEdit &edit, int digitos);
