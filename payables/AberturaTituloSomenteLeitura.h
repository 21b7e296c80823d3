#pragma once

// The read-only road to one payable title (the DDA window's, wired in module/): the list window
// created only to hold the title's query, the detail window locked to its read-only presentation
// and shown modally, and the list window freed afterwards, also when a step fails.

#include <QVariant>

class QWidget;

// `dona` owns the list window while it lives. A title that the user's restrictions hide from
// the title query is reported as not identified and nothing opens.
void AbreTituloSomenteLeitura(QWidget *dona, const QVariant &empresa, const QVariant &chave);
