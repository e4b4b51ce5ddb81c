/*
 * Keeps the list of invoices carried by one freight bill and the rules a row must meet before it
 * is posted. The constructor builds the statements, the grid and the buttons, and wires the
 * events. Each button handler passes Q_FreteCTRCNota to Editor and then calls Reabre, so the grid
 * shows what the database holds. Opening the dataset sets the buttons, inserting fills the
 * defaults and the key, and posting runs the checks that can refuse the row. IdFrete supplies the
 * bill's key at each reopening and insertion, so a new bill has to be saved through GravaFrete
 * first.
 */
#include "src/freight/FreteCTRCNotas.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/freight/U_Frete_CTRC_Nota.h"

namespace freight {

QString DescricaoModeloNota(const QString& modelo) {
    // Any model other than "55", an empty one included, gets the second name, just as the ELSE of
    // MODELO_DESCRICAO does in the list's SELECT. Keep the two in step, or the grid and the
    // refusal message will name the same invoice differently.
    return modelo == QLatin1String("55") ? QStringLiteral("NFe") : QStringLiteral("NF Modelo 1A");
}

bool ChaveAcessoValida(const QString& chave) {
    if (chave.size() != 44) return false;
    // Comparing with '0' and '9' accepts the ASCII digits only; QChar::isDigit would also let
    // through digits of other scripts. Blanks count as wrong characters, which is why the caller
    // trims first.
    for (const QChar c : chave)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

FreteCTRCNotas::FreteCTRCNotas(QWidget* pai, QWidget* dono)
    : Q_FreteCTRCNota(db::Data_Base()), UpdFreteCTRCNota(db::Data_Base()), Q_TravaFrete(db::Data_Base()),
      Q_PrimeiraNota(db::Data_Base()) {
    Q_FreteCTRCNota.Name = QStringLiteral("Q_FreteCTRCNota");
    Q_FreteCTRCNota.CachedUpdates = true;
    // The SELECT joins three tables and calculates two columns, so the statements that write a row
    // are given separately in UpdFreteCTRCNota.
    Q_FreteCTRCNota.UpdateObject = &UpdFreteCTRCNota;
    // The own invoice's key comes from its outgoing invoice's electronic document, the
    // same link the search offers it by.
    Q_FreteCTRCNota.SQL = {
        QStringLiteral("SELECT N.ID_FRETE_CTRC_NOTA, N.ID_FRETE_CTRC, N.MODELO_NF, N.NOTA_FISCAL_PROPRIA, N.SEQUENCIAL_NOTA_SAIDA,"),
        QStringLiteral("       N.NUMERO_DOCUMENTO, N.CHAVE_ACESSO_NFE, N.SERIE, N.DATA_EMISSAO, N.CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("       N.BASE_CALCULO_ICMS, N.VALOR_ICMS, N.BASE_CALCULO_ICMS_ST, N.VALOR_ICMS_ST, N.VALOR_PRODUTOS,"),
        QStringLiteral("       N.VALOR_TOTAL_NF,"),
        QStringLiteral("       CASE WHEN N.NOTA_FISCAL_PROPRIA = 1 THEN 'PRÓPRIA' ELSE 'TERCEIROS' END NF_PROPRIA_DESCRICAO,"),
        QStringLiteral("       CASE WHEN N.MODELO_NF = '55' THEN 'NFe' ELSE 'NF Modelo 1A' END MODELO_DESCRICAO,"),
        QStringLiteral("       NF.CHAVE_ACESSO"),
        QStringLiteral("  FROM ORBEX_PEC.FRETE_CTRC_NOTA N"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  LEFT JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
        QStringLiteral(" WHERE N.ID_FRETE_CTRC = :ID_FRETE_CTRC"),
        QStringLiteral(" ORDER BY N.ID_FRETE_CTRC_NOTA")};
    // Only columns of FRETE_CTRC_NOTA are written. NF_PROPRIA_DESCRICAO, MODELO_DESCRICAO and
    // CHAVE_ACESSO exist in the SELECT alone. A new stored column has to be added to the SELECT,
    // to this INSERT and to the UPDATE below.
    UpdFreteCTRCNota.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_PEC.FRETE_CTRC_NOTA (ID_FRETE_CTRC_NOTA, ID_FRETE_CTRC, MODELO_NF, NOTA_FISCAL_PROPRIA,"),
        QStringLiteral("  SEQUENCIAL_NOTA_SAIDA, NUMERO_DOCUMENTO, CHAVE_ACESSO_NFE, SERIE, DATA_EMISSAO, CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("  BASE_CALCULO_ICMS, VALOR_ICMS, BASE_CALCULO_ICMS_ST, VALOR_ICMS_ST, VALOR_PRODUTOS, VALOR_TOTAL_NF)"),
        QStringLiteral("VALUES (:ID_FRETE_CTRC_NOTA, :ID_FRETE_CTRC, :MODELO_NF, :NOTA_FISCAL_PROPRIA, :SEQUENCIAL_NOTA_SAIDA,"),
        QStringLiteral("  :NUMERO_DOCUMENTO, :CHAVE_ACESSO_NFE, :SERIE, :DATA_EMISSAO, :CODIGO_NATUREZA_OPERACAO, :BASE_CALCULO_ICMS,"),
        QStringLiteral("  :VALOR_ICMS, :BASE_CALCULO_ICMS_ST, :VALOR_ICMS_ST, :VALOR_PRODUTOS, :VALOR_TOTAL_NF)")};
    // The OLD_ parameter stands for the key as it was read, so the row is found by its stored
    // identity.
    UpdFreteCTRCNota.ModifySQL = {
        QStringLiteral("UPDATE ORBEX_PEC.FRETE_CTRC_NOTA SET ID_FRETE_CTRC = :ID_FRETE_CTRC, MODELO_NF = :MODELO_NF,"),
        QStringLiteral("  NOTA_FISCAL_PROPRIA = :NOTA_FISCAL_PROPRIA, SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA,"),
        QStringLiteral("  NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO, CHAVE_ACESSO_NFE = :CHAVE_ACESSO_NFE, SERIE = :SERIE,"),
        QStringLiteral("  DATA_EMISSAO = :DATA_EMISSAO, CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("  BASE_CALCULO_ICMS = :BASE_CALCULO_ICMS, VALOR_ICMS = :VALOR_ICMS, BASE_CALCULO_ICMS_ST = :BASE_CALCULO_ICMS_ST,"),
        QStringLiteral("  VALOR_ICMS_ST = :VALOR_ICMS_ST, VALOR_PRODUTOS = :VALOR_PRODUTOS, VALOR_TOTAL_NF = :VALOR_TOTAL_NF"),
        QStringLiteral(" WHERE ID_FRETE_CTRC_NOTA = :OLD_ID_FRETE_CTRC_NOTA")};
    UpdFreteCTRCNota.DeleteSQL = {QStringLiteral("DELETE FROM ORBEX_PEC.FRETE_CTRC_NOTA WHERE ID_FRETE_CTRC_NOTA = :OLD_ID_FRETE_CTRC_NOTA")};
    // Two workstations adding invoices of different models to one bill: the second
    // waits for the first's save and then sees its invoice.
    Q_TravaFrete.SQL = {QStringLiteral("SELECT ID_FRETE_CTRC FROM ORBEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :ID_FRETE_CTRC FOR UPDATE")};
    // Leaving out the row's own key lets a bill's only invoice change its model. With just invoice
    // 10 stored, editing 10 finds nothing to compare with; with 10 and 11 stored, editing 10 is
    // compared with 11.
    Q_PrimeiraNota.SQL = {QStringLiteral("SELECT MODELO_NF FROM ORBEX_PEC.FRETE_CTRC_NOTA"),
                          QStringLiteral(" WHERE ID_FRETE_CTRC = :ID_FRETE_CTRC AND ID_FRETE_CTRC_NOTA <> :ID_FRETE_CTRC_NOTA"),
                          QStringLiteral(" ORDER BY ID_FRETE_CTRC_NOTA LIMIT 1")};

    GroupBoxNotas = new ui::TGroupBox(pai, QStringLiteral("GroupBoxNotas"));
    GroupBoxNotas->SetCaption(QStringLiteral("Dados Notas Fiscais Transportadas"));
    GroupBoxNotas->SetAlign(ui::alClient);
    auto* barra = new ui::TPanel(GroupBoxNotas, QStringLiteral("PanelBotoesNotas"));
    barra->SetAlign(ui::alTop);
    barra->SetHeight(30);
    barra->SetCaption({});
    // The bar's buttons share one size: 3 above, 24 of height and 3 below fill the bar's 30, and
    // lefts of 4, 98 and 192 leave a gap of 4 between widths of 90.
    auto botao = [barra](const char* nome, const char* caption, const char* dica, int left) {
        auto* b = new ui::TSpeedButton(barra->ClientWidget(), QString::fromLatin1(nome));
        b->SetBounds(left, 3, 90, 24);
        b->SetCaption(QString::fromUtf8(caption));
        b->SetHint(QString::fromUtf8(dica));
        return b;
    };
    B_IncluiNota = botao("B_IncluiNota", "&Inclui", "Inclui Itens Pedido", 4);
    B_AlteraNota = botao("B_AlteraNota", "A&ltera", "Altera Itens Pedido", 98);
    B_ExcluiNota = botao("B_ExcluiNota", "E&xclui", "Exclui Itens Pedido", 192);
    DBGridNotas = new ui::TDBGrid(GroupBoxNotas, QStringLiteral("DBGridNotas"));
    DBGridNotas->SetAlign(ui::alClient);
    // Typing in the grid is ruled out, so a row is changed through Editor.
    DBGridNotas->SetReadOnly(true);
    DBGridNotas->SetDataSource(&DS_FreteCTRCNota);
    DBGridNotas->AddColumn(QStringLiteral("NF_PROPRIA_DESCRICAO"), QStringLiteral("Tipo Nota"), 80);
    DBGridNotas->AddColumn(QStringLiteral("CHAVE_ACESSO_NFE"), QStringLiteral("Chave de Acesso"), 290);
    DBGridNotas->AddColumn(QStringLiteral("SERIE"), QStringLiteral("Série"), 40);
    DBGridNotas->AddColumn(QStringLiteral("MODELO_DESCRICAO"), QStringLiteral("Espécie"), 90);
    DBGridNotas->AddColumn(QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("Documento"), 80);
    DBGridNotas->AddColumn(QStringLiteral("DATA_EMISSAO"), QStringLiteral("Data Emissão"), 80);
    DBGridNotas->AddColumn(QStringLiteral("VALOR_PRODUTOS"), QStringLiteral("Total Produtos"), 90);
    DBGridNotas->AddColumn(QStringLiteral("VALOR_TOTAL_NF"), QStringLiteral("Total Nota"), 90);
    DBGridNotas->AddColumn(QStringLiteral("CODIGO_NATUREZA_OPERACAO"), QStringLiteral("CFOP"), 60);

    Editor = ui::Create<TF_Frete_CTRC_Nota>(dono);

    // The handlers capture this, which is one reason the class cannot be copied: a copy's events
    // would still call the first object.
    Q_FreteCTRCNota.AfterOpen = [this](db::DataSet& d) { Q_FreteCTRCNotaAfterOpen(d); };
    Q_FreteCTRCNota.AfterInsert = [this](db::DataSet& d) { Q_FreteCTRCNotaAfterInsert(d); };
    Q_FreteCTRCNota.BeforePost = [this](db::DataSet& d) { Q_FreteCTRCNotaBeforePost(d); };
    B_IncluiNota->OnClick = [this](ui::TObject* s) { B_IncluiNotaClick(s); };
    B_AlteraNota->OnClick = [this](ui::TObject* s) { B_AlteraNotaClick(s); };
    B_ExcluiNota->OnClick = [this](ui::TObject* s) { B_ExcluiNotaClick(s); };
    // A double click arrives whatever the state of the alter button, so B_AlteraNotaClick checks
    // that state itself.
    DBGridNotas->OnDblClick = [this](ui::TObject* s) { B_AlteraNotaClick(s); };
}

FreteCTRCNotas::~FreteCTRCNotas() {
    if (Editor != nullptr) Editor->Free();
}

void FreteCTRCNotas::Reabre() {
    Q_FreteCTRCNota.Close();
    // Without IdFrete, or while the bill has no key, the parameter is null. An equality with null
    // matches no row in SQL, so the list opens empty.
    Q_FreteCTRCNota.ParamByName(QStringLiteral("ID_FRETE_CTRC")).SetValue(IdFrete ? IdFrete() : QVariant());
    Q_FreteCTRCNota.Open();
}

void FreteCTRCNotas::SetSomenteLeitura(bool somenteLeitura) {
    // The flag is stored before the call below because Q_FreteCTRCNotaAfterOpen reads it. If the
    // list is still closed, the next opening applies it to the alter and delete buttons.
    somenteLeitura_ = somenteLeitura;
    B_IncluiNota->SetEnabled(!somenteLeitura);
    if (Q_FreteCTRCNota.Active()) Q_FreteCTRCNotaAfterOpen(Q_FreteCTRCNota);
}

void FreteCTRCNotas::Q_FreteCTRCNotaAfterOpen(db::DataSet& DataSet) {
    for (const char* campo : {"BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "VALOR_PRODUTOS", "VALOR_TOTAL_NF"})
        DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral(",0.00");
    // Alter and delete need a row to act on as well as a bill that may be changed; adding depends
    // on the bill alone and is handled in SetSomenteLeitura.
    const bool tem = !DataSet.IsEmpty() && !somenteLeitura_;
    B_AlteraNota->SetEnabled(tem);
    B_ExcluiNota->SetEnabled(tem);
}

// The key is drawn from the sequence as soon as the row is inserted, so it is already there when
// Q_FreteCTRCNotaBeforePost excludes the row by its key. A row given up later leaves a gap in the
// numbering.
void FreteCTRCNotas::Q_FreteCTRCNotaAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("MODELO_NF")).SetAsString(QStringLiteral("55"));
    DataSet.FieldByName(QStringLiteral("NOTA_FISCAL_PROPRIA")).SetAsInteger(1);
    DataSet.FieldByName(QStringLiteral("ID_FRETE_CTRC_NOTA")).SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_FRETE_CTRC_NOTA")));
    DataSet.FieldByName(QStringLiteral("ID_FRETE_CTRC")).SetValue(IdFrete ? IdFrete() : QVariant());
}

// The checks that need only the row come first, so the bill is not locked for a row that is
// incomplete anyway. Each refusal relies on db::Abort() leaving the method, as no return follows
// it.
void FreteCTRCNotas::Q_FreteCTRCNotaBeforePost(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    const QString modelo = campo("MODELO_NF").AsString();
    // A new row starts as an own invoice with value 1. Once switched to "1A" it would be stored as
    // such and listed as PRÓPRIA, so the value is forced to 0.
    if (modelo == QLatin1String("1A")) campo("NOTA_FISCAL_PROPRIA").SetAsInteger(0);

    // What the row must hold for its kind, told before anything is written.
    auto recusa = [](const char* mensagem, ui::TControl* controle) {
        ui::MessageDlg(QString::fromUtf8(mensagem), ui::MsgDlgType::Information, ui::mbOK);
        // The control may lie on a panel that is hidden at the moment, and then the focus stays
        // where it is.
        if (controle != nullptr && controle->Visible() && controle->Enabled()) controle->SetFocus();
        db::Abort();
    };
    if (modelo != QLatin1String("55") && modelo != QLatin1String("1A"))
        recusa("É necessário informar a Espécie da nota fiscal transportada!", Editor->cxRadioEspecie);
    if (modelo == QLatin1String("55")) {
        if (campo("NOTA_FISCAL_PROPRIA").AsInteger() == 1) {
            // The typed number alone is not enough: the row must point to an outgoing invoice,
            // which TF_Frete_CTRC_Nota sets on leaving the number or after a search.
            if (campo("SEQUENCIAL_NOTA_SAIDA").IsNull())
                recusa("É necessário escolher a Nota Saída própria transportada (pesquisa ou número de uma NF-e autorizada da empresa)!",
                       Editor->DBEdit1);
        } else if (!ChaveAcessoValida(campo("CHAVE_ACESSO_NFE").AsString().trimmed())) {
            recusa("A Chave Acesso NFe deve ter 44 dígitos!", Editor->DBEditChaveAcessoNFe);
        }
    } else if (modelo == QLatin1String("1A")) {
        if (campo("NUMERO_DOCUMENTO").IsNull()) recusa("É necessário informar o Documento da nota fiscal modelo 1A!", Editor->DBEditDocumento);
        if (campo("DATA_EMISSAO").IsNull()) recusa("É necessário informar a Data Emissão da nota fiscal modelo 1A!", Editor->DBDateEmissao);
    }

    // The model every invoice of the bill must share is that of its first stored
    // invoice other than this row; the bill is locked so that no other save changes
    // it between this check and the commit.
    Q_TravaFrete.Close();
    Q_TravaFrete.ParamByName(QStringLiteral("ID_FRETE_CTRC")).SetValue(campo("ID_FRETE_CTRC").Value());
    // Opening the query is what takes the lock; its row is not read. A FOR UPDATE lock belongs to
    // the transaction, so closing the query at once does not release it.
    Q_TravaFrete.Open();
    Q_TravaFrete.Close();
    Q_PrimeiraNota.Close();
    Q_PrimeiraNota.ParamByName(QStringLiteral("ID_FRETE_CTRC")).SetValue(campo("ID_FRETE_CTRC").Value());
    Q_PrimeiraNota.ParamByName(QStringLiteral("ID_FRETE_CTRC_NOTA")).SetValue(campo("ID_FRETE_CTRC_NOTA").Value());
    // This read has to follow the lock. Made earlier, it could miss an invoice that another
    // workstation was just saving.
    Q_PrimeiraNota.Open();
    // A bill without other invoices accepts either model. With a "55" stored, posting a "1A"
    // diverges and the message names NFe.
    const bool diverge = !Q_PrimeiraNota.IsEmpty() && Q_PrimeiraNota.FieldByName(QStringLiteral("MODELO_NF")).AsString() != modelo;
    const QString primeiro = diverge ? Q_PrimeiraNota.FieldByName(QStringLiteral("MODELO_NF")).AsString() : QString();
    Q_PrimeiraNota.Close();
    if (diverge) {
        ui::MessageDlg(QStringLiteral("Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras com a espécie ") +
                           DescricaoModeloNota(primeiro) + QStringLiteral("!\rSomente é possível inserir notas com a mesma espécie."),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
}

void FreteCTRCNotas::B_IncluiNotaClick(ui::TObject*) {
    if (!B_IncluiNota->Enabled()) return;
    // The invoice needs the bill's key: a bill still being typed is saved first, and
    // its own messages stop the adding before any invoice row is opened.
    if (GravaFrete) GravaFrete();
    // The bill may have received its key only in the save above, so the list is reopened with that
    // key before a row is added.
    Reabre();
    Editor->NovoRegistro(Q_FreteCTRCNota);
    Reabre();
}

void FreteCTRCNotas::B_AlteraNotaClick(ui::TObject*) {
    if (!B_AlteraNota->Enabled() || !Q_FreteCTRCNota.Active() || Q_FreteCTRCNota.IsEmpty()) return;
    Editor->AlteraRegistro(Q_FreteCTRCNota);
    // The descriptions and the own invoice's key are calculated by the SELECT, so they follow the
    // change only after a new read.
    Reabre();
}

void FreteCTRCNotas::B_ExcluiNotaClick(ui::TObject*) {
    if (!B_ExcluiNota->Enabled() || !Q_FreteCTRCNota.Active() || Q_FreteCTRCNota.IsEmpty()) return;
    Editor->ExcluiRegistro(Q_FreteCTRCNota);
    Reabre();
}

}  // namespace freight
