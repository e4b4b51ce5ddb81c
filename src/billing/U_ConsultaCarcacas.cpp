#include "src/billing/U_ConsultaCarcacas.h"

#include "platform/data/Database.h"

#include "src/billing/U_FaturamentoEntrada.h"

TF_ConsultaCarcacas* F_ConsultaCarcacas = nullptr;

TF_ConsultaCarcacas::TF_ConsultaCarcacas(TF_FaturamentoEntrada* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_ConsultaCarcacas")), Q_Carcacas(db::Data_Base()), principal_(*owner) {
    Q_Carcacas.Name = QStringLiteral("Q_Carcacas");
    Q_Carcacas.SQL = {
        QStringLiteral("SELECT DISTINCT /*3320*/ CP.ID_CARCACA_PESAGEM,"),
        QStringLiteral("       E.DESCRICAO \"Espécie\","),
        QStringLiteral("       CP.CARCACA1 \"Número Carcaça1\","),
        QStringLiteral("       CP.PESO1 \"Peso\","),
        QStringLiteral("       CP.CARCACA2 \"Número Carcaça2\","),
        QStringLiteral("       CP.PESO2 \"Peso2\","),
        QStringLiteral("       NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0) \"Total\","),
        QStringLiteral("       T.SIGLA \"Tipificação\","),
        QStringLiteral("       Q.DESCRICAO \"Qualidade\","),
        QStringLiteral("       CL.DESCRICAO \"Classificação\""),
        QStringLiteral("  FROM ORBEX_PEC.CARCACA_PESAGEM CP"),
        QStringLiteral("  JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = CP.ID_LOTE_ABATE"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = CP.ID_ESPECIE_GADO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = CP.ID_CLASSIFICACAO_PESAGEM"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = CP.ID_QUALIDADE_CARCACA"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = CP.ID_TIPIFICACAO_GADO"),
        QStringLiteral(" WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("   AND CP.MODIFICADO = 1"),
        QStringLiteral(" ORDER BY CP.ID_CARCACA_PESAGEM"),
    };
    Q_Carcacas.AfterOpen = [this](db::DataSet& d) { Q_CarcacasAfterOpen(d); };

    SetCaption(QStringLiteral("Consulta Classificação das Carcaças"));
    SetClientSize(800, 420);

    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetReadOnly(true);
    const int carcaca1 = DBGrid1->AddBand(QStringLiteral("Carcaça 1"));
    const int carcaca2 = DBGrid1->AddBand(QStringLiteral("Carcaça 2"));
    DBGrid1->AddColumn(QStringLiteral("Espécie"), {}, 80);
    DBGrid1->AddColumn(QStringLiteral("Número Carcaça1"), QStringLiteral("Número"), 54)->SetBand(carcaca1);
    DBGrid1->AddColumn(QStringLiteral("Peso"), QStringLiteral("Peso 1"), 60)->SetBand(carcaca1);
    DBGrid1->AddColumn(QStringLiteral("Número Carcaça2"), QStringLiteral("Número"), 54)->SetBand(carcaca2);
    DBGrid1->AddColumn(QStringLiteral("Peso2"), {}, 60)->SetBand(carcaca2);
    DBGrid1->AddColumn(QStringLiteral("Total"), {}, 66);
    DBGrid1->AddColumn(QStringLiteral("Tipificação"), QStringLiteral("Tipificacao"), 76);
    DBGrid1->AddColumn(QStringLiteral("Qualidade"), {}, 120);
    DBGrid1->AddColumn(QStringLiteral("Classificação"), {}, 170);
    DBGrid1->SetDataSource(&DS_Carcacas);
}

void TF_ConsultaCarcacas::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    Q_Carcacas.Close();
    Q_Carcacas.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))
        .SetValue(principal_.MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).Value());
    Q_Carcacas.Open();
}

void TF_ConsultaCarcacas::Q_CarcacasAfterOpen(db::DataSet& DataSet) {
    for (const char* campo : {"Total", "Peso", "Peso2"})
        DataSet.FieldByName(QString::fromUtf8(campo)).DisplayFormat = QStringLiteral("##,###,##0.0");
    for (const char* campo : {"Número Carcaça1", "Número Carcaça2"})
        DataSet.FieldByName(QString::fromUtf8(campo)).DisplayFormat = QStringLiteral("0000");
}
