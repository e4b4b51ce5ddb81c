#include "src/frame/EmissaoTitulo.h"

#include <QDate>

#include "platform/data/DataSet.h"
#include "platform/ui/Dialogs.h"

#include "src/frame/PesquisaTitulos.h"
#include "src/frame/U_ORBEX.h"

int DiasEmissaoTituloAvulso() {
    const QVariant dias = BuscaCampo(QStringLiteral("ORBEX_FIS.PARAMETRO_CONTABIL"), QStringLiteral("VALOR_N"), QStringLiteral("NOME"), {},
                                     QStringLiteral("p$dias_emissao_titulo_avulso"));
    return dias.isNull() ? 0 : dias.toInt();
}

bool EmissaoAvulsaEditavel(const db::DataSet& dataSet) {
    return dataSet.State() == db::DataSetState::Insert &&
           dataSet.FieldByName(QStringLiteral("ORIGEM")).AsString().startsWith(QLatin1Char('D')) && DiasEmissaoTituloAvulso() > 0;
}

bool EmissaoAvulsaValida(const db::DataSet& dataSet) {
    if (!EmissaoAvulsaEditavel(dataSet)) return true;
    const QString recusa =
        titulos::RecusaDataEmissao(DiasEmissaoTituloAvulso(), QDate::currentDate(), dataSet.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate());
    if (recusa.isEmpty()) return true;
    ui::MessageBox(recusa, QStringLiteral("Atenção"), ui::MB_ICONWARNING);
    return false;
}
