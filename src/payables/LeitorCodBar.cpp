/*
 * Maps the paying bank, and for some banks the modality, to the name of the editor field that
 * receives a scanned code. Banks with a separate collection page have two candidate fields, and
 * modality "11" picks the collection one.
 */
#include "src/payables/LeitorCodBar.h"

namespace payables {

QString CampoDoLeitor(int banco, const QString& leiautePagfor, const QString& modalidade)
{
    const bool contas = modalidade == QLatin1String("11");
    auto por = [contas](const char* contasTributos, const char* outro) {
        return QString::fromLatin1(contas ? contasTributos : outro);
    };
    switch (banco) {
    case 1: return QStringLiteral("edtCodBarBB");
    case 33: return por("edtCodBarraSantanderCtaTriComCodigoBarra", "edtCodBarSantander");
    case 41: return por("EdtCodBarraBanrisulCtaTriComCodigoBarra", "edtBanrisulCodBarraTT");
    // Under the other layout the plain code field is used whatever the modality, since the
    // collection page belongs to "CNAB 240".
    case 237:
        if (leiautePagfor == QLatin1String("CNAB 240"))
            return por("edtCodBarraBradescoCtaTriComCodigoBarra", "edtCodBarBradesco");
        return QStringLiteral("ed_Codigo_Barra");
    case 341: return QStringLiteral("edtCodBarItau");
    case 356: return QStringLiteral("edtCodBarReal");
    case 399: return QStringLiteral("edtCodBarHSBC");
    case 409: return QStringLiteral("edtCodBarUnb");
    case 637: return por("EdtCodBarraSofisaCtaTriComCodigoBarra", "edtSofisaCodBarraTT");
    case 745: return QStringLiteral("edtCodBarCtb");
    case 756: return por("EdtCodBarraSicoobCtaTriComCodigoBarra", "EdtCodBarraSicoob");
    default: return {};
    }
}

}  // namespace payables
