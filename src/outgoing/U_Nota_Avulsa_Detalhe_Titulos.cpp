// The invoice editor's receivable titles: the titles tab and its commands, which work
// through the receivable-title list and its detail (the list links a saved title to the
// manual-invoice list's current invoice), the sum check against the invoice's total,
// the customer locked while titles exist, and the database's title generation.

#include "src/outgoing/U_Nota_Avulsa_Detalhe.h"

#include <functional>

#include "platform/data/Database.h"
#include "platform/data/Transaction.h"
#include "platform/data/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/outgoing/U_Nota_Avulsa.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"

// Shows an invoice's receivable titles and lets the user add, change, delete or generate them.
// Adding and changing are done by driving the title list's own buttons through
// ComandoListaTitulos, while deleting and generating go directly to the database. Each open of
// Q_Titulo_Receber ends in Q_Titulo_ReceberAfterOpen, which locks or frees the customer and sets
// the commands, so re-reading the list is what keeps the form in step. The commands finish in
// Total_Titulo, which re-reads and compares the sum with the invoice. A vObrigatorioTituloReceber
// of 2 means titles are not allowed.
void TF_Nota_Avulsa_Detalhe::CriaTitulos() {
    Q_Titulo_Receber.Name = QStringLiteral("Q_Titulo_Receber");
    // GeraTitulos looks this parameter up by name, so it has to exist before the first generation.
    Q_Gera_Titulo.AddParam(QStringLiteral("p_sequencial_nota_saida"));
    QWidget* aba = TabTitulos->ClientWidget();
    PanelTitulos = new ui::TPanel(aba, QStringLiteral("PanelTitulos"));
    PanelTitulos->SetAlign(ui::alTop);
    PanelTitulos->SetHeight(32);
    PanelTitulos->SetCaption({});
    auto botao = [this](const char* nome, const char* caption, int left) {
        auto* b = new ui::TSpeedButton(PanelTitulos->ClientWidget(), QString::fromLatin1(nome));
        b->SetBounds(left, 4, 96, 24);
        b->SetCaption(QString::fromUtf8(caption));
        return b;
    };
    B_Adiciona_Titulo = botao("B_Adiciona_Titulo", "A&diciona", 8);
    B_Modifica_Titulo = botao("B_Modifica_Titulo", "M&odifica", 108);
    B_Exclui_Titulo = botao("B_Exclui_Titulo", "E&xclui", 208);

    DBGridTitulos = new ui::TDBGrid(aba, QStringLiteral("DBGridTitulos"));
    DBGridTitulos->SetAlign(ui::alClient);
    DBGridTitulos->SetReadOnly(true);
    DBGridTitulos->SetDataSource(&DS_Titulos);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"CODIGO_ESPECIE", "Esp.", 40},           {"NUMERO_TITULO", "Título", 100},
                   {"DESCRICAO_TITULO", "Cliente", 180},     {"DESCRICAO_EMPENHO", "Empenho", 120},
                   {"DATA_EMISSAO", "Emissão", 80},          {"DATA_VENCIMENTO", "Vencimento", 80},
                   {"DATA_VENCIMENTO_ORIGINAL", "Venc. Original", 90}, {"VALOR", "Valor", 90},
                   {"DATA_LIQUIDACAO", "Data Liquidação", 95}, {"DATA_BAIXA", "Data Baixa", 80},         {"VALOR_RECEBIDO", "Valor Baixa", 90},
                   {"CODIGO_TIPO_BAIXA", "Tipo Baixa", 70}};
    for (const auto& c : colunas) DBGridTitulos->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);

    PopupMenuTitulos = new ui::TPopupMenu(this, QStringLiteral("PopupMenuTitulos"));
    // Takes the button pointer by value, so the buttons must already exist here. The handler is
    // looked up at click time, which lets LigaTitulos assign OnClick later. The Enabled test keeps
    // a shortcut key from firing a command whose button is disabled.
    auto clica = [](ui::TSpeedButton* b) { return [b](ui::TObject*) { if (b->Enabled()) b->Click(); }; };
    AdicionaTitulo1 = forms::CriaItemMenu(PopupMenuTitulos, QStringLiteral("AdicionaTitulo1"), QStringLiteral("A&diciona"),
                                          ui::ShortCut(ui::VK_INSERT, 0), clica(B_Adiciona_Titulo));
    ModificaTitulo1 = forms::CriaItemMenu(PopupMenuTitulos, QStringLiteral("ModificaTitulo1"), QStringLiteral("M&odifica"),
                                          ui::ShortCut(ui::VK_RETURN, 0), clica(B_Modifica_Titulo));
    ExcluiTitulo1 = forms::CriaItemMenu(PopupMenuTitulos, QStringLiteral("ExcluiTitulo1"), QStringLiteral("E&xclui"),
                                        ui::ShortCut(ui::VK_DELETE, ui::ssCtrl), clica(B_Exclui_Titulo));
    DBGridTitulos->SetPopupMenu(PopupMenuTitulos);
}

// AfterOpen must be connected before the list is first opened; otherwise that open would leave the
// customer field and the commands as they were.
void TF_Nota_Avulsa_Detalhe::LigaTitulos() {
    Q_Titulo_Receber.AfterOpen = [this](db::DataSet& d) { Q_Titulo_ReceberAfterOpen(d); };
    B_Adiciona_Titulo->OnClick = [this](ui::TObject* s) { B_Adiciona_TituloClick(s); };
    B_Modifica_Titulo->OnClick = [this](ui::TObject* s) { B_Modifica_TituloClick(s); };
    B_Exclui_Titulo->OnClick = [this](ui::TObject* s) { B_Exclui_TituloClick(s); };
    DBGridTitulos->OnDblClick = [this](ui::TObject* s) { DBGridTitulosDblClick(s); };
}

// Keeps each button and its menu item in the same state. The add command is left out because it
// needs no existing title.
void TF_Nota_Avulsa_Detalhe::HabilitaComandosTitulos(bool temTitulos) {
    B_Modifica_Titulo->SetEnabled(temTitulos);
    B_Exclui_Titulo->SetEnabled(temTitulos);
    ModificaTitulo1->SetEnabled(temTitulos);
    ExcluiTitulo1->SetEnabled(temTitulos);
}

// Formats the amounts, then derives the form's state from whether the list has rows. The query
// must supply all seven amount fields, including those with no grid column.
void TF_Nota_Avulsa_Detalhe::Q_Titulo_ReceberAfterOpen(db::DataSet& DataSet) {
    for (const char* c : {"VALOR", "VALOR_RECEBIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA"})
        DataSet.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral("##,###,##0.00");
    const bool temTitulos = !DataSet.IsEmpty();
    if (!temTitulos) {
        // Having no titles is not enough to free the customer: a SITUACAO of "I" keeps it locked.
        // With any other value, removing the last title makes the customer editable again on the
        // next open.
        const bool livre = Nota().FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("I");
        DBEditCliente->SetEnabled(livre);
        b_cliente->SetEnabled(livre);
    } else {
        DBEditCliente->SetEnabled(false);
        if (b_cliente->Enabled()) b_cliente->SetEnabled(false);
    }
    HabilitaComandosTitulos(temTitulos);
}

// Does the locking indirectly: it only reopens the list for the current invoice, and the AfterOpen
// handler acts on the result.
void TF_Nota_Avulsa_Detalhe::BloqueiaClientePorTitulos() {
    Q_Titulo_Receber.Close();
    Q_Titulo_Receber.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    Q_Titulo_Receber.Open();
}

// With the value 2, neither the re-read nor the comparison takes place. Otherwise the list is
// reopened first, so the sum covers titles just added, changed or deleted.
void TF_Nota_Avulsa_Detalhe::Total_Titulo() {
    if (vObrigatorioTituloReceber == 2) return;
    BloqueiaClientePorTitulos();
    // Summed in cents: the sum of the stored two-decimal values is exact.
    const qint64 centavos = SomaCentavos(Q_Titulo_Receber, QStringLiteral("VALOR"));
    // Both amounts are compared as text rounded to two decimals, so floating-point noise raises no
    // warning: 10000 cents and a total of 100.0000001 both give 100.00. With no titles the sum is
    // 0.00, which warns for any invoice whose total does not also show as zero. The message only
    // informs; nothing is undone or blocked.
    const QString padrao = QStringLiteral("##,###,###,##0.00");
    const QString soma = db::FormatFloat(padrao, double(centavos) / 100.0);
    const QString total = db::FormatFloat(padrao, Nota().FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat());
    if (soma != total)
        ui::MessageDlg(QStringLiteral("AVISO: O valor total das duplicatas ( ") + soma + QStringLiteral(" ) não confere com o total da nota ( ") +
                           total + QStringLiteral(" ) !"),
                       ui::MsgDlgType::Information, ui::mbOK);
}

// Leaves the generating to the database procedure and commits its work; if ExecProc throws, Commit
// is not reached. The list is not reopened here, so a caller that shows it must do that itself.
void TF_Nota_Avulsa_Detalhe::GeraTitulos() {
    const QVariant chave = Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
    db::Transaction transacao(db::Data_Base());
    Q_Gera_Titulo.ParamByName(QStringLiteral("p_sequencial_nota_saida")).SetValue(chave);
    Q_Gera_Titulo.ExecProc();
    transacao.Commit();
}

// Generates titles only when the invoice has none, so opening the tab again does not create a
// second set. The second read is needed to show the new titles and lock the customer.
void TF_Nota_Avulsa_Detalhe::AbreAbaTitulos() {
    BloqueiaClientePorTitulos();
    if (vObrigatorioTituloReceber != 2 && Q_Titulo_Receber.IsEmpty()) {
        GeraTitulos();
        BloqueiaClientePorTitulos();
    }
}

// Asks only when generation makes sense: titles are allowed, an invoice is loaded, its payment
// condition and collection type are both filled in, and no title is linked to it yet.
void TF_Nota_Avulsa_Detalhe::PerguntaGeraTituloAoFechar() {
    db::Query& nota = Nota();
    if (vObrigatorioTituloReceber == 2 || !nota.Active() || nota.IsEmpty()) return;
    if (nota.FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).IsNull() ||
        nota.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).IsNull())
        return;
    // Counts in the database rather than in Q_Titulo_Receber, which may be closed or out of date
    // if the tab was not used. COUNT(*) without grouping returns one row even when nothing
    // matches, so the field can be read without an IsEmpty test.
    db::Query existe(db::Data_Base());
    existe.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ COUNT(*) QUANTIDADE FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER"),
                  QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")};
    existe.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    existe.Open();
    if (existe.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0) return;
    if (ui::MessageDlg(QStringLiteral("Não existe título gerado para esta nota! Deseja gerar um título neste momento?"),
                       ui::MsgDlgType::Confirmation, ui::mbYes | ui::mbNo) == ui::mrYes)
        GeraTitulos();
}

// Takes the place of the title list's AfterInsert handler, so it calls that handler first to keep
// its defaults, and then sets the invoice's values over them. It relies on ListaTitulos_, which is
// set only while ComandoListaTitulos is running.
void TF_Nota_Avulsa_Detalhe::PreencheTituloNovo(db::DataSet& DataSet) {
    ListaTitulos_->Q_Titulo_ReceberAfterInsert(DataSet);
    db::Query& nota = Nota();
    // The explicit reference return type matters: without it the lambda would return a copy of the
    // field, and the values would not be set on the new row's own field.
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    // The local company goes with the company: the title list reads a title through it.
    const QVariant empresa = F_Nota_Avulsa->Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    campo("CODIGO_EMPRESA").SetValue(empresa);
    campo("CODIGO_EMPRESA_LOCAL").SetValue(empresa);
    campo("CODIGO_CLIENTE").SetValue(nota.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    campo("ORIGEM").SetAsString(QStringLiteral("F"));
    campo("SEQUENCIAL_NOTA_SAIDA").SetValue(nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    campo("CODIGO_ESPECIE").SetAsString(QStringLiteral("DUP"));
    campo("CODIGO_INDICE").SetValue(nota.FieldByName(QStringLiteral("CODIGO_INDICE")).Value());
}

// Runs one command of the title list on behalf of the invoice. For a new title the caller passes
// the key -1 and the three status parameters get "N"; for an existing one they get its key and
// "S", whether the title is open, settled or overdue.
void TF_Nota_Avulsa_Detalhe::ComandoListaTitulos(const QVariant& chave, bool novo) {
    forms::ExecutaEDepois(
        [&] {
            ListaTitulos_ = ui::Create<TF_Titulo_Receber_Novo>(this);
            ListaTitulos_->avulsa = true;
            db::Query& q = ListaTitulos_->Q_Titulo_Receber;
            q.Close();
            q.ParamByName(QStringLiteral("EMPRESA")).SetValue(F_Nota_Avulsa->Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
            q.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
            const QString situacoes = novo ? QStringLiteral("N") : QStringLiteral("S");
            for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(QString::fromLatin1(p)).SetAsString(situacoes);
            q.Open();
            // Must be set before the click below, so that a row inserted by the new-title command
            // is filled with the invoice's data.
            q.AfterInsert = [this](db::DataSet& d) { PreencheTituloNovo(d); };
            if (novo)
                ListaTitulos_->B_Novo->Click();
            else
                ListaTitulos_->B_Altera->Click();
        },
        [&] {
            // The pointer is still null if Create did not return, hence the test. Clearing it
            // after Free keeps the member from pointing at a destroyed form.
            if (ListaTitulos_ != nullptr) ListaTitulos_->Free();
            ListaTitulos_ = nullptr;
        });
}

// Grava runs before the title list is opened, and the invoice is then put back into edit mode.
// Both happen before the check for the value 2, so they take place even when the title is refused.
void TF_Nota_Avulsa_Detalhe::B_Adiciona_TituloClick(ui::TObject*) {
    if (!B_Adiciona_Titulo->Enabled()) return;
    Grava();
    Nota().Edit();
    if (vObrigatorioTituloReceber == 2) {
        ui::MessageDlg(QStringLiteral("Atenção! Para esta Categoria de Saída está configurado que não é permitido lançamento de Título a "
                                      "Receber! Verifique!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    ComandoListaTitulos(QVariant(-1), true);
    Total_Titulo();
}

// The key is read from the list's current row before Total_Titulo reopens the list. Without a
// current title, only the re-read and the sum check are done.
void TF_Nota_Avulsa_Detalhe::B_Modifica_TituloClick(ui::TObject*) {
    if (!B_Modifica_Titulo->Enabled()) return;
    if (Q_Titulo_Receber.Active() && !Q_Titulo_Receber.IsEmpty())
        forms::ExecutaEDepois([&] { ComandoListaTitulos(Q_Titulo_Receber.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value(), false); },
                              [this] { Total_Titulo(); });
    else
        Total_Titulo();
}

void TF_Nota_Avulsa_Detalhe::DBGridTitulosDblClick(ui::TObject* Sender) {
    if (B_Modifica_Titulo->Enabled()) B_Modifica_TituloClick(Sender);
}

void TF_Nota_Avulsa_Detalhe::B_Exclui_TituloClick(ui::TObject*) {
    if (!B_Exclui_Titulo->Enabled() || !Q_Titulo_Receber.Active() || Q_Titulo_Receber.IsEmpty()) return;
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::MsgDlgType::Confirmation, ui::mbYes | ui::mbNo) != ui::mrYes) return;
    // Copied out first because both deletes need it and the list is reopened afterwards.
    const QVariant titulo = Q_Titulo_Receber.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value();
    {
        // The inner block ends the transaction and the query before Total_Titulo reads the list
        // again. The link rows go before the title they refer to, and the single Commit covers
        // both deletes: if the second throws, the first is not committed either.
        db::Transaction transacao(db::Data_Base());
        db::Query exclui(db::Data_Base());
        exclui.SQL = {QStringLiteral("DELETE /*PRG# 4488*/ FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO")};
        exclui.ParamByName(QStringLiteral("TITULO")).SetValue(titulo);
        exclui.ExecSQL();
        // The same query object is reused with new text, so its parameter is set again.
        exclui.SQL = {QStringLiteral("DELETE /*PRG# 4488*/ FROM ORBEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO")};
        exclui.ParamByName(QStringLiteral("TITULO")).SetValue(titulo);
        exclui.ExecSQL();
        transacao.Commit();
    }
    // When titles are allowed, this re-read also drops the deleted row from the grid and, if it
    // was the last one, lets the customer be edited again unless SITUACAO is "I".
    Total_Titulo();
}
