#include "src/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "platform/data/Database.h"

namespace {

QStringList vencimentosNotaColunas(const QString& origem) {
    return {
        QStringLiteral("SELECT CASE T.ORIGEM WHEN 'M' THEN 'Notas de Entradas' WHEN 'T' THEN 'Contatos' WHEN 'A' THEN 'Adiantamentos'"),
        QStringLiteral("       WHEN 'D' THEN 'Outras Despesas' WHEN 'P' THEN 'Previsões' WHEN 'C' THEN 'Acadêmico' WHEN 'O' THEN 'Conversão'"),
        QStringLiteral("       WHEN 'L' THEN 'Folha de Pagamento' END ORIGEM,"),
        QStringLiteral("       T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE || ' - ' || E.DESCRICAO ESPECIE, T.NUMERO_TITULO, T.DATA_EMISSAO,"),
        QStringLiteral("       T.DATA_VENCIMENTO, T.VALOR, ORBEX_FIN.PKG_TITULO_PAGAR__VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_ABERTO,"),
        QStringLiteral("       ORBEX_FIN.PKG_TITULO_PAGAR__VALOR_PAGO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_PAGO"),
        origem,
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
    };
}

}  // namespace

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_Titulo_Pagar_Vencimentos_Notas_Entrada")), Q_VencimentosNotaEntrada(db::Data_Base()) {
    SetCaption(QStringLiteral("Vencimentos da Nota de Entrada"));
    SetClientSize(820, 320);
    QStringList sql = vencimentosNotaColunas(QStringLiteral("  FROM ORBEX_FIN.TITULO_PAGAR T"));
    sql[0] = QStringLiteral("SELECT /* PRG #7927 */") + sql[0].mid(6);
    sql << QStringLiteral(" WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA")
        << QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)")
        << QStringLiteral("UNION ALL")
        << vencimentosNotaColunas(QStringLiteral("  FROM ORBEX_MAT.VENCIMENTOS_NOTA V"
                                                 "  JOIN ORBEX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR"))
        << QStringLiteral(" WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA")
        << QStringLiteral(" ORDER BY 5, 6, 2");
    Q_VencimentosNotaEntrada.Name = QStringLiteral("Q_VencimentosNotaEntrada");
    Q_VencimentosNotaEntrada.SQL = sql;
    Q_VencimentosNotaEntrada.BeforeOpen = [this](db::DataSet& d) { Q_VencimentosNotaEntradaBeforeOpen(d); };
    Q_VencimentosNotaEntrada.AfterOpen = [this](db::DataSet& d) { Q_VencimentosNotaEntradaAfterOpen(d); };
    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(&DS_VencimentosNotaEntrada);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"ORIGEM", "Origem", 110},          {"SEQUENCIAL_TITULO_PAGAR", "Chave", 60}, {"ESPECIE", "Espécie", 120},
                   {"NUMERO_TITULO", "Número Título", 90}, {"DATA_EMISSAO", "Emissão", 70},     {"DATA_VENCIMENTO", "Vencimento", 70},
                   {"VALOR", "Valor", 80},             {"VALOR_ABERTO", "Aberto", 80},           {"VALOR_PAGO", "Liquidado", 80}};
    for (const auto& c : colunas) DBGrid1->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    Q_VencimentosNotaEntrada.Close();
    Q_VencimentosNotaEntrada.Open();
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaBeforeOpen(db::DataSet&) {
    Q_VencimentosNotaEntrada.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsInteger(pb_Sequencial_Nota_Entrada);
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaAfterOpen(db::DataSet& DataSet) {
    for (const char* campo : {"VALOR", "VALOR_ABERTO", "VALOR_PAGO"})
        DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral(",0.00");
}
