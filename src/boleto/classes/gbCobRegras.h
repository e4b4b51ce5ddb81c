#pragma once

// What the bank classes share: the field fittings of their rules, the special check
// digits some banks use, the two ways a bank without file layouts answers for its
// remittance and return files, and the rules of the Bradesco family that banks 329
// and 457 follow too.

#include <QString>
#include <QStringList>

#include "src/boleto/classes/gbCobranca.h"

// Field fittings (AjustarTexto): right-aligned with "0", right-aligned with blanks,
// left-aligned with blanks, left-aligned with "0".
QString gbDir0(const QString& x, int n);
QString gbDirBrancos(const QString& x, int n);
QString gbEsq(const QString& x, int n);
QString gbEsq0(const QString& x, int n);

// The remainder of the modulo 11 with top weight `pesoMaximo`.
int gbResto11(const QString& x, int pesoMaximo);
// The current year of the workstation's clock as two digits.
QString gbAnoAtual2();
// The text trimmed of blanks.
QString gbAparado(const QString& x);
// Uso[7] when it holds more than blanks; else the box keeps what it had.
void gbUsoSePreenchido(const QString& uso, QString& AUsoBanco);

// Bradesco (banks 237, 329, 457): remainder R of the modulo 11 with top weight 7;
// "P" for 1, 11 - R above 1, "0" for 0.
QString DigitoRegraBradesco(const QString& x);
// Safra (bank 422, and 237 through 422): weights 2..9; 1 for remainder 0, 0 for 1,
// 11 - R otherwise.
QString DigitoModulo11Safra(const QString& x);
// Bank 453: the sum of the digits times the weights 0,1,9,7,3,1,9,7,3,... from the
// left, modulo 10.
int DigitoModulo10Pesos1973(const QString& x);
// Bank 756: Ag[4] + (Ced[9] + DCed[1]) + NN[7], weights 3,1,9,7 from the left, 11 - R
// above 1, else 0.
QString CalcularDigito756(const QString& agencia, const QString& cedente, const QString& digitoCedente,
                          const QString& nossoNumero);
// Bank 021: the two digits of the ASBACE key.
QString DigitoModulo10Asbace(const QString& chave);
QString DigitoModulo11Asbace(const QString& chave, QString& digito1);
QString DigitosChaveAsbace(const QString& chave);

// The base of the bank classes: how the bank answers for its remittance and return
// files when it has no layouts of them.
class TgbBancoBase : public TgbBancoClasse {
public:
    enum class Arquivos {
        Nenhum,        // both answer false and do nothing
        Indisponiveis,  // both fail with a message naming the bank
        Layouts         // the class writes and reads its own layouts
    };
    // `codigoArquivos` and `nomeArquivos` fill the messages; `retornoDizRemessa`: the
    // return's message speaks of "remessa".
    explicit TgbBancoBase(Arquivos arquivos, QString codigoArquivos = {}, QString nomeArquivos = {},
                          bool retornoDizRemessa = false);

    bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const override;

private:
    Arquivos arquivos_;
    QString codigoArquivos_;
    QString nomeArquivos_;
    bool retornoDizRemessa_;
};

// The rules banks 329 and 457 share with Bradesco without correspondent: the Bradesco
// digit over Cart[2] + NN[11], and the free field Ag[4] + Cart[2] + NN[11] + Conta[7] + "0".
QString gbDigitoBradesco(const TgbTitulo& t);
QString gbCampoLivreBradesco(const TgbTitulo& t, const QString& codigo7);
// Ag[4] + "-" + DAg + "/" + Ced[n] + "-" + DCed, n 7 for a code shorter than 8, else its length.
QString gbAgenciaCedenteBradesco(const TgbTitulo& t, bool comDigitoAgencia = true);

// Banco Real (275, 356): M10(NN[15] + Ag[4] + Conta[7]).
QString gbDigitoReal(const TgbTitulo& t);

// Banks that charge by agreement code (212, 224, 246, 604, 643, 707): the digit
// M10(Ag[4] + Cart[3] + NN[10]) and the free field Ag[4] + Cart[3] + Conv[7] + NN[10] + DV.
class TgbBancoConvenio : public TgbBancoBase {
public:
    using TgbBancoBase::TgbBancoBase;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const override;
};
