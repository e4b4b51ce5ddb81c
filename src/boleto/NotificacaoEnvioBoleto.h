#pragma once

// The e-mail that carries a receivable title's boleto to the client, queued without
// any screen: one notification for the client's entity from the company's preset
// subject and message, with the title's tags and the boleto's PDF as attachment,
// written into the outbox by the composer's notificar. Only for companies that
// switched boleto e-mails on (ENVIAR_EMAIL_BOLETO of ORBEX_FIN.PARAMETROS).
//
// The boleto generation form's GerarNotificacaoEnvioBoleto overloads call this with
// the form as owner and its carregarBoleto (which writes the newest stored boleto of
// a title to disk and answers its path, empty when there is none). No composer window
// is built: the notice goes through the headless notificar.

#include <QString>
#include <QWidget>

#include <functional>

// Answers false when the outbox could not be written, or when the sender or the
// recipients are missing (told in the console's log, or in a warning outside it);
// true otherwise, also when nothing was sent (Enviar false, e-mails off).
bool GerarNotificacaoEnvioBoleto(QWidget* dono, double SequencialTitulo, const QString& Caminho, bool Enviar,
                                 const std::function<QString(double)>& carregarBoleto);

// Set once the missing-address warning went to the console's log, so that later
// titles of the same console session pass over it; a new boleto generation form
// clears it (its FormCreate).
extern bool AvisoNotificacaoExibido;
