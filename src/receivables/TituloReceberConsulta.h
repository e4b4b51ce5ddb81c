#pragma once

// Opens one receivable title read-only for a screen that only looks at it (the payable
// approval): the list is created on the title, the detail locked but for "Sair", and
// everything is released afterwards, also when a step fails.

#include <QVariant>

#include <functional>

class QWidget;

// `chamador` owns the list while it lives; `empresa` and `chave` name the title;
// `reativaTimer` runs at the end (the caller's timer), whatever happened.
void AbrirTituloReceberConsulta(QWidget* chamador, const QVariant& empresa, const QVariant& chave,
                                const std::function<void()>& reativaTimer = {});
