#include "src/payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX_Arquivos.h"

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget* owner)
    : TF_Single_Form(owner, QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada")), Q_NotaEntradaAnexos(db::Data_Base()) {
    SetCaption(QStringLiteral("Titulo Pagar Detalhe Anexos Nota Entrada"));
    SetClientSize(700, 360);
    B_Sair->SetHint(QStringLiteral("Sair da Tela"));
    const QString anexosTitulo = QStringLiteral(
        "SELECT 'T' TIPO, 'Título' || ' - ' || COALESCE(T.NUMERO_TITULO, '') ORIGEM, A.DESCRICAO, A.NOME_ARQUIVO,"
        " A.ID_TITULO_PAGAR_ANEXOS ID_ANEXO");
    Q_NotaEntradaAnexos.Name = QStringLiteral("Q_NotaEntradaAnexos");
    Q_NotaEntradaAnexos.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ 'N' TIPO, 'Nota Entrada' ORIGEM, A.DESCRICAO, A.NOME_ARQUIVO, A.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_ENTRADA_ANEXOS A WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("UNION ALL"),
        anexosTitulo,
        QStringLiteral("  FROM ORBEX_FIN.TITULO_PAGAR T"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_PAGAR_ANEXOS A ON A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO_FORMA_PAGAMENTO FP"),
        QStringLiteral("                    WHERE FP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral("UNION ALL"),
        anexosTitulo,
        QStringLiteral("  FROM ORBEX_MAT.VENCIMENTOS_NOTA V"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_PAGAR_ANEXOS A ON A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO_FORMA_PAGAMENTO FP"),
        QStringLiteral("                    WHERE FP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral("UNION ALL"),
        anexosTitulo,
        QStringLiteral("  FROM ORBEX_FIN.TITULO_PAGAR T"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_PAGAR_ANEXOS A ON A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT FP.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("                                      FROM ORBEX_PEC.ACERTO_NOTA_FISCAL ANF"),
        QStringLiteral("                                      JOIN ORBEX_PEC.ACERTO_FORMA_PAGAMENTO FP ON FP.ID_ACERTO = ANF.ID_ACERTO"),
        QStringLiteral("                                     WHERE ANF.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)"),
        QStringLiteral(" ORDER BY 1, 2, 5"),
    };
    cxGridAnexos = new ui::TDBGrid(this, QStringLiteral("cxGridAnexos"));
    cxGridAnexos->SetAlign(ui::alClient);
    cxGridAnexos->SetReadOnly(true);
    cxGridAnexos->SetDataSource(&DS_NotaEntradaAnexos);
    cxGridAnexos->AddColumn(QStringLiteral("ORIGEM"), QStringLiteral("Origem"), 160);
    cxGridAnexos->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 300);
    cxGridAnexos->AddColumn(QStringLiteral("NOME_ARQUIVO"), QStringLiteral("Arquivo"), 200);
    // The file name is the grid's link: a click on it opens the stored file.
    cxGridAnexos->OnCellClick = [this](ui::TObject* s) {
        const ui::TColumn* coluna = cxGridAnexos->SelectedColumn();
        if (coluna != nullptr && coluna->FieldName() == QLatin1String("NOME_ARQUIVO")) cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(s);
    };
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(ui::TObject*) {
    if (!Q_NotaEntradaAnexos.Active() || Q_NotaEntradaAnexos.IsEmpty()) return;
    const bool daNota = Q_NotaEntradaAnexos.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("N");
    db::Query anexo(db::Data_Base());
    anexo.SQL = {daNota ? QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM ORBEX_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS = :ID")
                        : QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM ORBEX_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID")};
    anexo.ParamByName(QStringLiteral("ID")).SetValue(Q_NotaEntradaAnexos.FieldByName(QStringLiteral("ID_ANEXO")).Value());
    anexo.Open();
    if (anexo.IsEmpty()) return;
    AbreAnexo(anexo.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString(), anexo.FieldByName(QStringLiteral("ARQUIVO")).AsBytes());
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::MostraAnexosNota(const QVariant& sequencialNotaEntrada, QWidget* owner) {
    auto* janela = ui::Create<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(owner);
    forms::ExecutaEDepois(
        [&] {
            janela->Q_NotaEntradaAnexos.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(sequencialNotaEntrada);
            janela->Q_NotaEntradaAnexos.Open();
            if (janela->Q_NotaEntradaAnexos.IsEmpty())
                ui::MessageDlg(QStringLiteral("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."), ui::MsgDlgType::Warning, ui::mbOK);
            else
                janela->ShowModal();
        },
        [&] { janela->Free(); });
}
