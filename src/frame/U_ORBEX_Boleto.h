#pragma once

// The permission checks run before a boleto is printed: the homologation of the
// pair of charging species and current account, and the transmission of the NF-e
// of the title's outgoing invoice. Each shows its own warning and returns false.

#include <QString>

// True when ORBEX_FIN.HOMOLOGACAO_BOLETO has a row for the species and the account;
// otherwise warns that printing is not homologated for `conta` (the account as
// "number-digit") and the species.
bool BoletoHomologado(const QString& conta, qint64 sequencialContaCorrente, qint64 idEspecieCobranca);

// True when the boleto of the receivable title may be printed: its pair is
// homologated and its outgoing invoice, if any, has a transmitted NF-e (situation
// "A") or was not issued in the normal emission form. A title without bank or
// account gives false without a message.
bool PodeImprimirBoleto(qint64 sequencialTituloReceber);

// PodeImprimirBoleto for one title of every group (charging species, current
// account) of the titles of the outgoing invoice; every group is checked, so the
// user reads every refusal at once. True only when all pass.
bool PodeImprimirBoletosNota(qint64 sequencialNotaSaida);
