/*
 * Shows the observation text that the console has loaded and writes it back to the selected
 * documents. The TIPO of the loaded row steers everything: on showing it picks the selection whose
 * situations decide between editing and reading, and on saving it picks the table, column and key.
 * All four writers end in grava, which updates the documents in one transaction.
 */
#include "src/edoc/observacao/U_eDocObservacao.h"

#include <stdexcept>

#include <QTextCursor>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"

TF_eDocObservacao::TF_eDocObservacao(TF_eDoc* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_eDocObservacao")), console_(*owner) {
    SetCaption(QStringLiteral("Observações"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(560, 300);
    B_Novo->SetVisible(false);
    Label1 = new ui::TLabel(this, QStringLiteral("Label1"));
    Label1->SetBounds(8, 48, 0, 13);
    Label1->SetCaption(QStringLiteral("Observações"));
    DBMemo1 = new ui::TDBMemo(this, QStringLiteral("DBMemo1"));
    DBMemo1->SetBounds(8, 64, 544, 228);
    DBMemo1->SetScrollBars(ui::ssVertical);
    // The memo shows the console's dataset directly, so the console and its query must outlive
    // this form.
    DBMemo1->SetDataSource(&console_.DS_Observacoes);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACOES"));
    FirstTabField = DBMemo1;
}

void TF_eDocObservacao::FormShow(ui::TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    // Only a selection wholly in typing may change its text; one that holds authorised
    // or cancelled notes is read, not changed.
    const QString tipo = console_.Q_Observacoes.Active()
                             ? console_.Q_Observacoes.FieldByName(QStringLiteral("TIPO")).AsString()
                             : QString();
    const bool mdfe = tipo == u"mdf";
    // A closed query leaves the kind empty, which falls through to the NF-e selection. The MDF-e
    // query names its situation column differently, hence the choice on the next line.
    db::Query& notas = mdfe ? console_.selecionarMDFe() : tipo == u"ct" ? console_.selecionarCTe() : console_.selecionarNFe();
    const QString situacao = mdfe ? QStringLiteral("SITUACAO_MDFE") : QStringLiteral("SITUACAO");
    bool digitacao = !notas.IsEmpty();
    // Stops after the first document that is not in D: D, D, A ends false. An empty selection
    // starts as false and is read-only too.
    for (notas.First(); !notas.Eof() && digitacao; notas.Next())
        digitacao = notas.FieldByName(situacao).AsString() == u"D";
    DBMemo1->SetReadOnly(!digitacao);
    B_Grava->SetEnabled(digitacao);
    DBMemo1->moveCursor(QTextCursor::End);
}

void TF_eDocObservacao::B_GravaClick(ui::TObject*) {
    ExecutaOnExit();
    // Holds the rule set by FormShow even if the click arrives without the button being enabled.
    if (DBMemo1->ReadOnly()) return;
    gravaObservacoes();
    Close();
}

void TF_eDocObservacao::gravaObservacoes() {
    const QString tipo = console_.Q_Observacoes.FieldByName(QStringLiteral("TIPO")).AsString();
    // The selection is fetched again at save time, so the text goes to what is selected now. An
    // unknown kind writes nothing.
    if (tipo == u"mdf")
        gravarObservacaoMDFe(console_.selecionarMDFe());
    else if (tipo == u"ne")
        gravarObservacaoEntrada(console_.selecionarNFe());
    else if (tipo == u"ct")
        gravarObservacaoCTe(console_.selecionarCTe());
    else if (tipo == u"ns")
        gravarObservacaoSaida(console_.selecionarNFe());
}

void TF_eDocObservacao::gravarObservacaoEntrada(db::DataSet& Q_Notas) {
    grava(Q_Notas, QStringLiteral("ORBEX_MAT.NOTA_ENTRADA"), QStringLiteral("OBSERVACOES_ADICIONAIS"));
}

void TF_eDocObservacao::gravarObservacaoSaida(db::DataSet& Q_Notas) {
    grava(Q_Notas, QStringLiteral("ORBEX_MAT.NOTA_SAIDA"), QStringLiteral("OBSERVACOES_CORPO"));
}

void TF_eDocObservacao::gravarObservacaoCTe(db::DataSet& Q_Notas) {
    grava(Q_Notas, QStringLiteral("ORBEX_FIS.CTE"), QStringLiteral("OBSERVACOES_GERAIS"), QStringLiteral("ID_CTE"),
          QStringLiteral("CTe"));
}

void TF_eDocObservacao::gravarObservacaoMDFe(db::DataSet& Q_Notas) {
    grava(Q_Notas, QStringLiteral("ORBEX_FIS.MDFE"), QStringLiteral("INFORMACAO_COMPLEMENTAR"), QStringLiteral("ID_MDFE"),
          QStringLiteral("MDFe"));
}

void TF_eDocObservacao::grava(db::DataSet& Q_Notas, const QString& tabela, const QString& coluna, const QString& chave,
                              const QString& documento) {
    // 5.1
    Q_Notas.Last();
    Q_Notas.First();
    // One document is written without a question. For several, No is the default button, and any
    // answer but Yes leaves before a transaction is started.
    if (Q_Notas.RecordCount() > 1 &&
        ui::MessageBox(QStringLiteral("Atenção! Existe mais de uma %1 selecionada. Esta observação será aplicada em todas "
                                      "%1´s selecionadas.\rCofirma a operação?")
                           .arg(documento),
                       QStringLiteral("Atenção"), ui::MB_YESNO | ui::MB_ICONWARNING | ui::MB_DEFBUTTON2) != ui::IDYES)
        return;
    db::Database& base = db::Data_Base();
    try {
        // 5.2 to 5.4
        if (!base.InTransaction()) base.StartTransaction();
        db::Query q(base);
        // Table, column and key cannot be bound as parameters; they are fixed names given by the
        // four writers above. The text and the document id are bound.
        q.SQL = {QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") + coluna +
                 QStringLiteral(" = :OBSERVACOES WHERE ") + chave + QStringLiteral(" = :ID_DOCUMENTO")};
        // The same statement runs once per document. An id without a row in this table changes
        // nothing, as when an outgoing note is selected along with entry notes.
        for (Q_Notas.First(); !Q_Notas.Eof(); Q_Notas.Next()) {
            q.ParamByName(QStringLiteral("OBSERVACOES")).SetAsString(DBMemo1->Text());
            q.ParamByName(QStringLiteral("ID_DOCUMENTO")).SetAsFloat(Q_Notas.FieldByName(chave).AsFloat());
            q.ExecSQL();
        }
        // A transaction that was already open is joined, and this commit ends it as well.
        base.Commit();
    } catch (const std::exception& e) {
        // One failing document undoes the whole batch. The error is shown here and not passed on.
        if (base.InTransaction()) base.Rollback();
        ui::MessageDlg(QStringLiteral("Problemas ao gravar Observações!\r") + QString::fromUtf8(e.what()),
                       ui::MsgDlgType::Error, ui::mbOK);
    }
}
