#include "src/purchase/U_LoteAbateQuantidadeMortos.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

TF_LoteAbateQuantidadeMortos* F_LoteAbateQuantidadeMortos = nullptr;

TF_LoteAbateQuantidadeMortos::TF_LoteAbateQuantidadeMortos(QWidget* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_LoteAbateQuantidadeMortos")),
      Q_LoteAbate(db::Data_Base()),
      UPD_MainTable(db::Data_Base()),
      Q_ValidaDados(db::Data_Base()) {
    SetCaption(QStringLiteral("Quantidade Animais Mortos Lote"));
    SetClientSize(400, 190);

    Q_LoteAbate.Name = QStringLiteral("MainTable");
    Q_LoteAbate.SQL = {
        QStringLiteral("SELECT /*PRG# 3362*/ ID_LOTE_ABATE, NVL(QTDE_MORTOS_VIAGEM, 0) QTDE_MORTOS_VIAGEM,"),
        QStringLiteral("       NVL(QTDE_MORTOS_SEQUESTRO, 0) QTDE_MORTOS_SEQUESTRO,"),
        QStringLiteral("       NVL(QTDE_MORTOS_VIAGEM, 0) + NVL(QTDE_MORTOS_SEQUESTRO, 0) TOTAL_MORTOS,"),
        QStringLiteral("       CAST(0 AS NUMERIC) PESO_MORTOS_VIAGEM, CAST(0 AS NUMERIC) PESO_MORTOS_SEQUESTRO,"),
        QStringLiteral("       CAST(0 AS NUMERIC) PESO_TOTAL_MORTOS, CAST(0 AS NUMERIC) CODIGO_EMPRESA, CAST(0 AS NUMERIC) QTDE_PESADAS"),
        QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE"),
        QStringLiteral(" WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE"),
    };
    Q_LoteAbate.CachedUpdates = true;
    Q_LoteAbate.UpdateObject = &UPD_MainTable;
    UPD_MainTable.ModifySQL = {
        QStringLiteral("UPDATE /*PRG# 3362*/ ORBEX_PEC.LOTE_ABATE"),
        QStringLiteral("   SET QTDE_MORTOS_VIAGEM = :QTDE_MORTOS_VIAGEM, QTDE_MORTOS_SEQUESTRO = :QTDE_MORTOS_SEQUESTRO"),
        QStringLiteral(" WHERE ID_LOTE_ABATE = :OLD_ID_LOTE_ABATE"),
    };
    Q_LoteAbate.BeforePost = [this](db::DataSet& d) { MainTableBeforePost(d); };
    Q_LoteAbate.AfterOpen = [this](db::DataSet& d) { MainTableAfterOpen(d); };

    Q_ValidaDados.SQL = {
        QStringLiteral("SELECT /*PRG# 3362*/ P.TIPIFICACAO_MORTOS, P.TIPIFICACAO_SEQUESTRO,"),
        QStringLiteral("       (SELECT COUNT(1) FROM ORBEX_PEC.CARCACA_PESAGEM CP WHERE CP.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral("           AND CP.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_SEQUESTRO) QTDE_MORTOS_SEQUESTRO,"),
        QStringLiteral("       (SELECT COUNT(1) FROM ORBEX_PEC.CARCACA_PESAGEM CP WHERE CP.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral("           AND CP.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_MORTOS) QTDE_MORTOS_VIAGEM,"),
        QStringLiteral("       (SELECT NVL(SUM(NVL(LC.QUANTIDADE_MORTO, 0) + NVL(LC.QUANTIDADE, 0)), 0)"),
        QStringLiteral("          FROM ORBEX_PEC.LOTE_ABATE_CURRAL LC WHERE LC.ID_LOTE_ABATE = :ID_LOTE_ABATE) QTDE_RECEBIDA"),
        QStringLiteral("  FROM (SELECT 1) X"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };

    B_Novo->SetVisible(false);
    Novo1->setVisible(false);

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alClient);
    Panel1->SetCaption({});
    QWidget* w = Panel1->ClientWidget();
    auto rotulo = [w](const QString& nome, const QString& texto, int left, int top, int width) {
        auto* l = new ui::TLabel(w, nome);
        l->SetBounds(left, top, width, 16);
        l->SetCaption(texto);
    };
    rotulo(QStringLiteral("Label1"), QStringLiteral("Quantidade Animais"), 130, 8, 120);
    rotulo(QStringLiteral("Label2"), QStringLiteral("Peso"), 260, 8, 120);
    rotulo(QStringLiteral("Label3"), QStringLiteral("Mortos Viagem"), 8, 32, 118);
    rotulo(QStringLiteral("Label4"), QStringLiteral("Mortos Sequestro"), 8, 60, 118);
    rotulo(QStringLiteral("Label5"), QStringLiteral("Total Mortos"), 8, 88, 118);
    auto edit = [this, w](const QString& nome, const QString& campo, int left, int top) {
        auto* e = new ui::TDBEdit(w, nome);
        e->SetBounds(left, top, 120, 21);
        e->SetDataSource(&DS_MainTable);
        e->SetDataField(campo);
        e->SetReadOnly(true);
        return e;
    };
    DBEdit1 = edit(QStringLiteral("DBEdit1"), QStringLiteral("QTDE_MORTOS_VIAGEM"), 130, 30);
    DBEdit2 = edit(QStringLiteral("DBEdit2"), QStringLiteral("PESO_MORTOS_VIAGEM"), 260, 30);
    DBEdit9 = edit(QStringLiteral("DBEdit9"), QStringLiteral("QTDE_MORTOS_SEQUESTRO"), 130, 58);
    DBEdit9->SetReadOnly(false);
    DBEdit4 = edit(QStringLiteral("DBEdit4"), QStringLiteral("PESO_MORTOS_SEQUESTRO"), 260, 58);
    DBEdit5 = edit(QStringLiteral("DBEdit5"), QStringLiteral("TOTAL_MORTOS"), 130, 86);
    DBEdit6 = edit(QStringLiteral("DBEdit6"), QStringLiteral("PESO_TOTAL_MORTOS"), 260, 86);
    FirstTabField = DBEdit9;

    DBEdit1->OnExit = [this](ui::TObject* s) { DBEdit9Exit(s); };
    DBEdit9->OnExit = [this](ui::TObject* s) { DBEdit9Exit(s); };
}

void TF_LoteAbateQuantidadeMortos::AbreLote(const QVariant& idLoteAbate) {
    Q_LoteAbate.Close();
    Q_LoteAbate.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetValue(idLoteAbate);
    Q_LoteAbate.Open();
    Q_LoteAbate.Edit();
}

void TF_LoteAbateQuantidadeMortos::FormShow(ui::TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    vConfirmado = false;
    if (DBEdit9->CanFocus()) DBEdit9->SetFocus();
}

void TF_LoteAbateQuantidadeMortos::MainTableAfterOpen(db::DataSet& DataSet) {
    for (const char* campo : {"PESO_MORTOS_VIAGEM", "PESO_MORTOS_SEQUESTRO", "PESO_TOTAL_MORTOS"})
        DataSet.FieldByName(QString::fromUtf8(campo)).DisplayFormat = QStringLiteral("##,###,##0.00");
}

void TF_LoteAbateQuantidadeMortos::DBEdit9Exit(ui::TObject*) {
    if (Q_LoteAbate.State() != db::DataSetState::Edit && Q_LoteAbate.State() != db::DataSetState::Insert) return;
    Q_LoteAbate.FieldByName(QStringLiteral("TOTAL_MORTOS"))
        .SetAsFloat(Q_LoteAbate.FieldByName(QStringLiteral("QTDE_MORTOS_VIAGEM")).AsFloat() +
                    Q_LoteAbate.FieldByName(QStringLiteral("QTDE_MORTOS_SEQUESTRO")).AsFloat());
}

void TF_LoteAbateQuantidadeMortos::B_GravaClick(ui::TObject* Sender) {
    SetActiveControl(nullptr);
    TF_DetailGrid5::B_GravaClick(Sender);
}

void TF_LoteAbateQuantidadeMortos::B_SairClick(ui::TObject* Sender) {
    TF_DetailGrid5::B_SairClick(Sender);
    SetActiveControl(nullptr);
}

void TF_LoteAbateQuantidadeMortos::Grava() {
    // The caller closes the lot on vConfirmado: it holds only once the counts are stored.
    try {
        TF_DetailGrid5::Grava();
    } catch (...) {
        vConfirmado = false;
        throw;
    }
}

void TF_LoteAbateQuantidadeMortos::MainTableBeforePost(db::DataSet& DataSet) {
    vConfirmado = true;
    Q_ValidaDados.Close();
    Q_ValidaDados.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetValue(DataSet.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value());
    Q_ValidaDados.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(DataSet.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_ValidaDados.Open();
    auto recusa = [this](const QString& texto) {
        ui::MessageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK);
        vConfirmado = false;
        db::Abort();
    };
    auto valida = [this](const char* campo) { return Q_ValidaDados.FieldByName(QString::fromUtf8(campo)).AsFloat(); };
    auto registro = [&DataSet](const char* campo) { return DataSet.FieldByName(QString::fromUtf8(campo)).AsFloat(); };
    if (valida("TIPIFICACAO_MORTOS") == 0)
        recusa(QStringLiteral("Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos Parametros de Compra "
                              "Gado! Verifique!"));
    if (valida("TIPIFICACAO_SEQUESTRO") == 0)
        recusa(QStringLiteral("Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros de "
                              "Compra Gado! Verifique!"));
    if (registro("QTDE_MORTOS_SEQUESTRO") != valida("QTDE_MORTOS_SEQUESTRO"))
        recusa(QStringLiteral("\"Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens cadastradas "
                              "para este Lote! Verifique!"));
    if (registro("QTDE_MORTOS_VIAGEM") != valida("QTDE_MORTOS_VIAGEM"))
        recusa(QStringLiteral("\"Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas "
                              "para este Lote! Verifique!"));
    if (valida("QTDE_RECEBIDA") < registro("QTDE_PESADAS"))
        recusa(QStringLiteral("\"Operação não permitida! Quantidade de animais Pesadas(%1) ultrapassou a quantidade Recebida(%2)!")
                   .arg(QString::number(registro("QTDE_PESADAS"), 'g', 15), QString::number(valida("QTDE_RECEBIDA"), 'g', 15)));
}
