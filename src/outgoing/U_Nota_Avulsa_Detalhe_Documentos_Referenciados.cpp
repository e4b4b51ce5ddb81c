/*
 * Links other fiscal documents to one outgoing invoice, identified by vSeqeuncialNotaSaida. For
 * entry and exit documents the user filters a list, ticks rows and confirms; for a third party's
 * document he types its access key instead, and the list is hidden. The radio buttons choose the
 * mode, blocalizaClick fills the list, and bConfirmarClick inserts all links in a single
 * transaction. Ticks live only in the cache of Q_Documentos, so a new search discards them.
 */
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "src/outgoing/U_Nota_Avulsa.h"

// Converts typed text to a whole number, ignoring blanks around it: " 42 " gives 42. Empty text,
// "12a" and a number too large for 64 bits give no value, which callers must keep apart from a
// typed 0, since 0 is a valid category filter.
std::optional<qint64> CodigoDigitado(const QString& texto) {
    bool ok = false;
    const qint64 codigo = texto.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return codigo;
}

namespace {

void avisaReferenciados(const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK); }

}  // namespace

TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::TF_Nota_Avulsa_Detalhe_Documentos_Referenciados(QWidget* owner)
    : TF_Consult_Form(owner, QStringLiteral("F_Nota_Avulsa_Detalhe_Documentos_Referenciados")),
      Q_Documentos(db::Data_Base()),
      UPD_Documentos(db::Data_Base()),
      Q_InsereDocumentos(db::Data_Base()) {
    SetCaption(QStringLiteral("Detalhes da Nota Fiscal de Saída Manual - Documentos Referenciados"));
    SetClientSize(900, 480);

    Q_Documentos.Name = QStringLiteral("Q_Documentos");
    // CATEGORIA = 0 switches the category filter off. The NOT EXISTS hides documents already
    // linked to this invoice, so they cannot be ticked twice. The last condition keeps an exit
    // invoice from referring to itself; NVL turns a null SEQUENCIAL_NOTA into -1 because a
    // comparison with null would drop the row from the list.
    Q_Documentos.SQL = {
        QStringLiteral("SELECT /*PRG# 4488*/ 0 SELECIONAR,"),
        QStringLiteral("       CASE NF.TIPO_DOCUMENTO WHEN 0 THEN 'Entrada' ELSE 'Saída' END TIPO_DOCUMENTO,"),
        QStringLiteral("       NF.MODELO_DOCUMENTO, NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO, NF.CATEGORIA, NF.DATA_EMISSAO,"),
        QStringLiteral("       NF.CHAVE_ACESSO, NF.VALOR_TOTAL, NF.ID_NOTA_FISCAL"),
        QStringLiteral("  FROM ORBEX_NFE.NOTA_FISCAL NF"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = NF.ID_ENTIDADE_DEST"),
        QStringLiteral(" WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE"),
        QStringLiteral("   AND (:CATEGORIA = 0 OR NF.CATEGORIA = :CATEGORIA)"),
        QStringLiteral("   AND NF.TIPO_DOCUMENTO = :TIPO_DOCUMENTO"),
        // The whole last day of the period counts, whatever time the document bears.
        QStringLiteral("   AND NF.DATA_EMISSAO >= :DATA_INICIAL AND NF.DATA_EMISSAO < :DATA_FINAL + INTERVAL '1 day'"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_MAT.NOTA_SAIDA_DOCUMENTOS D"),
        QStringLiteral("                    WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("                      AND D.ID_NOTA_FISCAL_REFERENCIADA = NF.ID_NOTA_FISCAL)"),
        QStringLiteral("   AND (NF.TIPO_DOCUMENTO <> 1 OR NVL(NF.SEQUENCIAL_NOTA, -1) <> :SEQUENCIAL_NOTA_SAIDA)"),
        QStringLiteral(" ORDER BY NF.DATA_EMISSAO"),
    };
    // The cache holds the ticks; nothing of the list is ever written back.
    Q_Documentos.CachedUpdates = true;
    Q_Documentos.UpdateObject = &UPD_Documentos;
    // The handler is attached to the field after each opening, when the fields of the result are
    // there to be found.
    Q_Documentos.AfterOpen = [this](db::DataSet& d) {
        // A tick is posted at once, so the confirmation reads every tick from the cache.
        d.FieldByName(QStringLiteral("SELECIONAR")).OnChange = [this](db::Field&) {
            // Only a row in edit is posted; a change in any other state is left alone.
            if (Q_Documentos.State() == db::DataSetState::Edit) Q_Documentos.Post();
        };
    };
    // The key is drawn inside the statement, so each execution gets its own and the caller
    // supplies just the three parameters.
    Q_InsereDocumentos.SQL = {
        QStringLiteral("INSERT /*PRG# 4488*/ INTO ORBEX_MAT.NOTA_SAIDA_DOCUMENTOS (ID_NOTA_SAIDA_DOCUMENTOS, SEQUENCIAL_NOTA_SAIDA,"),
        QStringLiteral("       ID_NOTA_FISCAL_REFERENCIADA, CHAVE_ACESSO)"),
        QStringLiteral("VALUES (NEXTVAL('orbex_mat.sq_nota_saida_documento'), :SEQUENCIAL_NOTA_SAIDA, :ID_NOTA_FISCAL_REFERENCIADA,"),
        QStringLiteral("        :CHAVE_ACESSO)"),
    };

    b_detalhe->SetVisible(false);
    b_imprime->SetVisible(false);
    blocaliza = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("blocaliza"), QStringLiteral("&Localizar"),
                                      QStringLiteral("Localiza os documentos"), forms::Glifo::Localiza, 1);
    bConfirmar = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("bConfirmar"), QStringLiteral("&Confirmar"),
                                       QStringLiteral("Insere os documentos referenciados"), forms::Glifo::OK, 2);
    bCancelar = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("bCancelar"), QStringLiteral("C&ancelar"),
                                      QStringLiteral("Fecha sem inserir"), forms::Glifo::Cancela, 3);

    pnlTipo = new ui::TPanel(this, QStringLiteral("pnlTipo"));
    pnlTipo->SetAlign(ui::alTop);
    pnlTipo->SetHeight(32);
    pnlTipo->SetCaption({});
    const auto radio = [this](const char* nome, const char* caption, int left) {
        auto* r = new ui::TRadioButton(pnlTipo->ClientWidget(), QString::fromLatin1(nome));
        r->SetBounds(left, 7, 90, 19);
        r->SetCaption(QString::fromUtf8(caption));
        return r;
    };
    RBNotaEntrada = radio("RBNotaEntrada", "Entrada", 12);
    RBNotaSaida = radio("RBNotaSaida", "Saída", 112);
    rdbTerceiro = radio("rdbTerceiro", "Terceiro", 212);
    // Checked before the click handlers are assigned further down, so this initial choice cannot
    // start a search while the form is still being built.
    RBNotaSaida->SetChecked(true);

    pnlFiltro = new ui::TPanel(this, QStringLiteral("pnlFiltro"));
    pnlFiltro->SetAlign(ui::alTop);
    pnlFiltro->SetHeight(52);
    pnlFiltro->SetCaption({});
    QWidget* f = pnlFiltro->ClientWidget();
    forms::CriaRotulo(f, QStringLiteral("LabelCategoria"), QStringLiteral("Categoria"), 12, 4);
    EdtCategora = new ui::TEdit(f, QStringLiteral("EdtCategora"));
    EdtCategora->SetBounds(12, 20, 60, 21);
    EdtCategora->SetText(QStringLiteral("0"));
    BCategoria = forms::CriaBotaoPesquisa(f, QStringLiteral("BCategoria"), 74, 19);
    lblCategoria = forms::CriaRotulo(f, QStringLiteral("lblCategoria"), QStringLiteral("< Todas >"), 102, 23);
    lblCategoria->SetWidth(180);
    forms::CriaRotulo(f, QStringLiteral("LabelEntidade"), QStringLiteral("Entidade"), 292, 4);
    EdtEntidade = new ui::TEdit(f, QStringLiteral("EdtEntidade"));
    EdtEntidade->SetBounds(292, 20, 70, 21);
    BEntidade = forms::CriaBotaoPesquisa(f, QStringLiteral("BEntidade"), 364, 19);
    lblEntidade = forms::CriaRotulo(f, QStringLiteral("lblEntidade"), QString(), 392, 23);
    lblEntidade->SetWidth(250);
    forms::CriaRotulo(f, QStringLiteral("LabelPeriodo"), QStringLiteral("Período de Emissão"), 652, 4);
    dtpDataInicial = new ui::TDateEdit(f, QStringLiteral("dtpDataInicial"));
    dtpDataInicial->SetBounds(652, 20, 110, 21);
    dtpDataFinal = new ui::TDateEdit(f, QStringLiteral("dtpDataFinal"));
    dtpDataFinal->SetBounds(770, 20, 110, 21);

    pnlChaveAcesso = new ui::TPanel(this, QStringLiteral("pnlChaveAcesso"));
    pnlChaveAcesso->SetAlign(ui::alTop);
    pnlChaveAcesso->SetHeight(52);
    pnlChaveAcesso->SetCaption({});
    forms::CriaRotulo(pnlChaveAcesso->ClientWidget(), QStringLiteral("LabelChaveAcesso"), QStringLiteral("Chave Acesso"), 12, 4);
    edtChaveAcesso = new ui::TEdit(pnlChaveAcesso->ClientWidget(), QStringLiteral("edtChaveAcesso"));
    edtChaveAcesso->SetBounds(12, 20, 380, 21);

    grdDocumentos = new ui::TDBGrid(this, QStringLiteral("grdDocumentos"));
    grdDocumentos->SetAlign(ui::alClient);
    grdDocumentos->SetDataSource(&DS_Documentos);
    grdDocumentos->SetOptions(grdDocumentos->Options() & ~ui::dgConfirmDelete);
    // The values 1 and 0 must match the constant 0 the query selects for SELECIONAR and the test
    // for 1 in bConfirmarClick.
    grdDocumentos->AddColumn(QStringLiteral("SELECIONAR"), QStringLiteral(" "), 24)->SetCheckBox(QStringLiteral("1"), QStringLiteral("0"));
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"ESPECIE", "Espécie", 60},         {"SERIE", "Série", 50},
                   {"NUMERO_DOCUMENTO", "Documento", 80}, {"CATEGORIA", "Categoria", 70},
                   {"DATA_EMISSAO", "Emissão", 80},    {"CHAVE_ACESSO", "Chave de Acesso", 320}};
    // The tick stays the only column that can be edited, since these are all made read-only.
    for (const auto& c : colunas)
        grdDocumentos->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura)->SetReadOnly(true);
    // The grid's own format: the list's fields keep theirs, so an opening tells the grid once.
    grdDocumentos->ColumnByField(QStringLiteral("DATA_EMISSAO"))->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));

    RBNotaEntrada->OnClick = [this](ui::TObject* s) { RBNotaEntradaClick(s); };
    RBNotaSaida->OnClick = [this](ui::TObject* s) { RBNotaSaidaClick(s); };
    rdbTerceiro->OnClick = [this](ui::TObject* s) { rdbTerceiroClick(s); };
    BCategoria->OnClick = [this](ui::TObject* s) { BCategoriaClick(s); };
    EdtCategora->OnExit = [this](ui::TObject* s) { EdtCategoraExit(s); };
    BEntidade->OnClick = [this](ui::TObject* s) { BEntidadeClick(s); };
    EdtEntidade->OnExit = [this](ui::TObject* s) { EdtEntidadeExit(s); };
    blocaliza->OnClick = [this](ui::TObject* s) { blocalizaClick(s); };
    bConfirmar->OnClick = [this](ui::TObject* s) { bConfirmarClick(s); };
    bCancelar->OnClick = [this](ui::TObject* s) { bCancelarClick(s); };
    // Makes a key handler that presses the given search button on F3. The pointer is captured by
    // value because the handler outlives this call, and a disabled button ignores the key just as
    // it ignores the mouse.
    const auto f3 = [](ui::TSpeedButton* botao) {
        return [botao](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key == ui::VK_F3 && botao->Enabled()) botao->Click();
        };
    };
    EdtCategora->OnKeyDown = f3(BCategoria);
    EdtEntidade->OnKeyDown = f3(BEntidade);
}

// Proposes the starting filter: the last 30 days by the server's clock and the client of the
// current invoice. With a server date of 31 March the period starts on 1 March. The list is not
// searched here.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::FormShow(ui::TObject* Sender) {
    TF_Consult_Form::FormShow(Sender);
    const QDate hoje = DataHoraServidor().date();
    dtpDataInicial->SetDate(hoje.addDays(-30));
    dtpDataFinal->SetDate(hoje);
    // Without an open, non-empty invoice query the entity box keeps the text it has.
    if (F_Nota_Avulsa != nullptr && F_Nota_Avulsa->Q_Nota_Saida.Active() && !F_Nota_Avulsa->Q_Nota_Saida.IsEmpty())
        EdtEntidade->SetText(F_Nota_Avulsa->Q_Nota_Saida.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString());
    // The text was set from code, so the exit handler is called directly to bring the name label
    // into line with it.
    EdtEntidadeExit(EdtEntidade);
    AlternaModo(false);
}

// Shows either the access key panel or the filter with the list, never both. Enabled follows
// Visible, so hidden controls cannot take input either.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::AlternaModo(bool chave) {
    pnlChaveAcesso->SetVisible(chave);
    pnlChaveAcesso->SetEnabled(chave);
    pnlFiltro->SetVisible(!chave);
    pnlFiltro->SetEnabled(!chave);
    grdDocumentos->SetVisible(!chave);
    grdDocumentos->SetEnabled(!chave);
}

// Gives the number used for the TIPO_DOCUMENTO parameter: 0 for entry, 1 for exit. Anything else
// falls to 2, which blocalizaClick treats as the third party case that needs no filter.
int TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::TipoDocumento() const {
    if (RBNotaEntrada->Checked()) return 0;
    if (RBNotaSaida->Checked()) return 1;
    return 2;
}

// Entry and exit categories come from different tables, so a code kept from the other type would
// name another category. It is therefore reset to 0, its label refreshed, and the list searched at
// once.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::RBNotaEntradaClick(ui::TObject*) {
    AlternaModo(false);
    EdtCategora->SetText(QStringLiteral("0"));
    EdtCategoraExit(EdtCategora);
    blocalizaClick(blocaliza);
}

// Same sequence as for entry documents, with the reset needed for the same reason.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::RBNotaSaidaClick(ui::TObject*) {
    AlternaModo(false);
    EdtCategora->SetText(QStringLiteral("0"));
    EdtCategoraExit(EdtCategora);
    blocalizaClick(blocaliza);
}

// Only switches the panels. An earlier list and its ticks stay in the cache, which is why
// bConfirmarClick searches again in this mode.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::rdbTerceiroClick(ui::TObject*) { AlternaModo(true); }

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::RBModeloDocumentoNFeClick(ui::TObject*) { blocalizaClick(blocaliza); }

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::RBModeloDocumentoNFCeClick(ui::TObject*) { blocalizaClick(blocaliza); }

// Offers the categories of the table that suits the chosen type, the same choice EdtCategoraExit
// makes when it looks up the description; the two must stay in step.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::BCategoriaClick(ui::TObject*) {
    const QString sql = RBNotaEntrada->Checked()
                            ? QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", DESCRICAO \"Descrição\""
                                             " FROM ORBEX_MAT.CATEGORIA_NOTA_ENTRADA")
                            : QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", DESCRICAO \"Descrição\""
                                             " FROM ORBEX_VEN.CATEGORIA_PEDIDO");
    const QVariant codigo = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, QStringLiteral("Código"));
    // A null result means nothing was picked, and the current filter stays.
    if (codigo.isNull()) return;
    EdtCategora->SetText(codigo.toString());
    EdtCategoraExit(EdtCategora);
}

// Keeps the label in step with the code. Empty text is rewritten as 0, so the box shows the value
// the query understands as every category.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::EdtCategoraExit(ui::TObject*) {
    const QString texto = EdtCategora->Text().trimmed();
    if (texto.isEmpty() || texto == QLatin1String("0")) {
        lblCategoria->SetCaption(QStringLiteral("<Todas>"));
        EdtCategora->SetText(QStringLiteral("0"));
        return;
    }
    // A code that is not a number names no category; the search says so.
    const std::optional<qint64> codigo = CodigoDigitado(texto);
    const QVariant descricao =
        !codigo ? QVariant()
        : RBNotaEntrada->Checked()
            ? BuscaCampo(QStringLiteral("ORBEX_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("DESCRICAO"),
                         QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), {}, QVariant(*codigo))
            : BuscaCampo(QStringLiteral("ORBEX_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                         QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), {}, QVariant(*codigo));
    // A null description converts to empty text, so an unknown code leaves the label blank while
    // the typed code remains in the box.
    lblCategoria->SetCaption(descricao.toString());
}

// The list offers only entities that are suppliers or clients. A code typed by hand is not held to
// that: EdtEntidadeExit looks it up among all entities.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::BEntidadeClick(ui::TObject*) {
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT E.CODIGO_ENTIDADE \"Código\", E.NOME \"Razão Social\" FROM ORBEX_VEN.ENTIDADE E"
                       " WHERE EXISTS (SELECT 1 FROM ORBEX_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE = E.ID_ENTIDADE)"
                       "    OR EXISTS (SELECT 1 FROM ORBEX_FIN.CLIENTE C WHERE C.ID_ENTIDADE = E.ID_ENTIDADE)"),
        1, 2, 1, pgWordSearch);
    if (codigo.isNull()) return;
    EdtEntidade->SetText(codigo.toString());
    EdtEntidadeExit(EdtEntidade);
}

// Shows the name for the typed code. Empty, non-numeric or unknown codes just blank the label;
// nothing is refused until the search.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::EdtEntidadeExit(ui::TObject*) {
    const QString texto = EdtEntidade->Text().trimmed();
    if (texto.isEmpty()) {
        lblEntidade->SetCaption({});
        return;
    }
    const std::optional<qint64> codigo = CodigoDigitado(texto);
    lblEntidade->SetCaption(codigo ? BuscaCampo(QStringLiteral("ORBEX_VEN.ENTIDADE"), QStringLiteral("NOME"),
                                                QStringLiteral("CODIGO_ENTIDADE"), {}, QVariant(*codigo))
                                         .toString()
                                   : QString());
}

// Validates the filter and reopens the list. The query is closed before the checks, so a refused
// search leaves an empty list rather than rows that no longer match the filter. All earlier ticks
// are lost with it.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::blocalizaClick(ui::TObject*) {
    Q_Documentos.Close();
    const int tipo = TipoDocumento();
    std::optional<qint64> entidade = CodigoDigitado(EdtEntidade->Text());
    std::optional<qint64> categoria = CodigoDigitado(EdtCategora->Text());
    // A third party's document is never in the list, so its search needs no filter.
    if (tipo != 2) {
        // Unlike the category, the entity has no value meaning all, so an empty box is refused as
        // well as a non-numeric one.
        if (!entidade) {
            avisaReferenciados(QStringLiteral("Informe um código de entidade numérico para localizar os documentos!"));
            db::Abort();
        }
        if (!categoria) {
            avisaReferenciados(QStringLiteral("Informe um código de categoria numérico para localizar os documentos!"));
            // Ends the whole command, so a handler that called this search does not go on as if it
            // had succeeded.
            db::Abort();
        }
    }
    Q_Documentos.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetValue(entidade ? QVariant(*entidade) : QVariant());
    // The fallback to 0 is reached only in the third party case, as the other types have already
    // refused a missing category. The entity falls back to null there, which equals no code and so
    // selects no rows.
    Q_Documentos.ParamByName(QStringLiteral("CATEGORIA")).SetValue(categoria ? QVariant(*categoria) : QVariant(0));
    Q_Documentos.ParamByName(QStringLiteral("TIPO_DOCUMENTO")).SetAsInteger(tipo);
    Q_Documentos.ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDateTime(QDateTime(dtpDataInicial->Date(), QTime(0, 0)));
    // Both dates are sent as midnight, and the query adds a day to this one: a period ending on 31
    // March takes everything before 1 April 00:00.
    Q_Documentos.ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(QDateTime(dtpDataFinal->Date(), QTime(0, 0)));
    // Must already hold the number of the invoice being edited, since it decides which documents
    // are left out here and which invoice InsereDocumento links them to.
    Q_Documentos.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(vSeqeuncialNotaSaida);
    Q_Documentos.Open();
}

// Adds one link within the caller's transaction, without committing. A ticked document comes with
// its ID and a null key; a third party's comes with its key and a null ID.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::InsereDocumento(const QVariant& idNotaFiscal, const QVariant& chaveAcesso) {
    Q_InsereDocumentos.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(vSeqeuncialNotaSaida);
    Q_InsereDocumentos.ParamByName(QStringLiteral("ID_NOTA_FISCAL_REFERENCIADA")).SetValue(idNotaFiscal);
    Q_InsereDocumentos.ParamByName(QStringLiteral("CHAVE_ACESSO")).SetValue(chaveAcesso);
    Q_InsereDocumentos.ExecSQL();
}

// Inserts every chosen document or none. Each way out ends the transaction: a commit when
// something was inserted, a rollback for missing input or any exception. The form closes only
// after the commit, so after a refusal the user can correct the input and confirm again.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::bConfirmarClick(ui::TObject*) {
    const bool terceiro = rdbTerceiro->Checked();
    // Replaces whatever list an earlier entry or exit search left behind. Without this, rows
    // ticked in that mode would be inserted along with the typed key.
    if (terceiro) blocalizaClick(blocaliza);
    db::Database& base = db::Data_Base();
    // A transaction that is already open is joined, and the commit or rollback below then ends
    // that one too.
    if (!base.InTransaction()) base.StartTransaction();
    try {
        int inseridos = 0;
        if (Q_Documentos.Active()) {
            // A row still in edit is posted first so that its tick is counted.
            if (Q_Documentos.State() == db::DataSetState::Edit) Q_Documentos.Post();
            // Keeps the grid from following the cursor through the loop. It acts for as long as
            // the object lives, so it must stay a named variable in this block.
            const db::ControlesDesligados congelada(Q_Documentos);
            for (Q_Documentos.First(); !Q_Documentos.Eof(); Q_Documentos.Next()) {
                if (Q_Documentos.FieldByName(QStringLiteral("SELECIONAR")).AsInteger() != 1) continue;
                InsereDocumento(Q_Documentos.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value(), QVariant());
                ++inseridos;
            }
        }
        if (terceiro) {
            // Kept untrimmed; only the emptiness test trims. A key of 44 characters followed by a
            // blank measures 45 and is refused.
            const QString chave = edtChaveAcesso->Text();
            if (chave.trimmed().isEmpty()) {
                avisaReferenciados(QStringLiteral("Informe uma chave de acesso para Confirmar a Inserção de Documentos Referenciados"));
                base.Rollback();
                return;
            }
            // Only the length is checked: a third party's key is taken as typed.
            if (chave.length() != 44) {
                avisaReferenciados(QStringLiteral("Chave de Acesso deve possuir 44 dígitos"));
                base.Rollback();
                return;
            }
            InsereDocumento(QVariant(), chave);
            ++inseridos;
        }
        // Two ticked rows give 2 and are committed together. Zero arises only for entry and exit
        // documents, because in the third party case the key has been counted by now.
        if (inseridos > 0) {
            base.Commit();
            Close();
        } else {
            avisaReferenciados(QStringLiteral("Selecione ao menos um documento para Confirmar a Inserção de Documentos Referenciados"));
            base.Rollback();
        }
    } catch (const db::EAbort&) {
        // A deliberate stop undoes the inserts and travels on without a message from here. This
        // handler stays first so that such a stop is not reported as a failure by the ones below.
        base.Rollback();
        throw;
    } catch (const db::EDatabaseError& e) {
        // Rolled back before the message, so the transaction is not held open while the box waits
        // for the user.
        base.Rollback();
        ui::MessageDlg(QStringLiteral("Problemas ao Inserir Documentos Referenciados\r") + e.Message(), ui::MsgDlgType::Error, ui::mbOK);
    } catch (const std::exception& e) {
        // Catches the remaining standard exceptions, so they too cannot leave the transaction
        // open.
        base.Rollback();
        ui::MessageDlg(QStringLiteral("Problemas ao Inserir Documentos Referenciados\r") + QString::fromUtf8(e.what()),
                       ui::MsgDlgType::Error, ui::mbOK);
    }
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::bCancelarClick(ui::TObject*) { Close(); }
