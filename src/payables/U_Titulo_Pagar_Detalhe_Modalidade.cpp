/*
 * Edits one electronic payment instruction of a payable title, with a tab for each paying bank and
 * pages for credit, boleto, collection barcode, tax and PIX. The constructor builds the controls
 * in code and gives them names; later steps and the payables rules reach them by name through
 * FindComponent. At show or after a change of bank, MostraTabBanco picks the tab and
 * MostraCamposModalidade picks the page. The rules receive a snapshot from Colunas() and return
 * writes, which Aplica stores in the record. Boleto codes are split into columns and shown in the
 * in-memory Q_Grid, whose rows are copied back under the guard of montandoGrade_.
 */
#include "src/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/ui/Dialogs.h"

#include "src/boleto/U_Banco.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/DBCtrlGrid.h"
#include "src/forms/U_ConfiguraLeitor.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Controles.h"
#include "src/frame/U_ORBEX_Texto.h"
#include "src/payables/LeitorCodBar.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"

#include <QTextCursor>

// Points to the window constructed last, which registers itself at the start of its constructor.
TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade = nullptr;

using payables::Escolhedor;

namespace {

// Compared with leiaute_pagfor to tell apart the two tabs of bank 237; any other layout text
// selects the Pagfor tab.
const QString kCnab240 = QStringLiteral("CNAB 240");

// For captions that nothing addresses later: the label gets no name. Labels that must be found,
// hidden or rewritten are created one by one with a name instead.
ui::TLabel* mdRotulo(QWidget* pai, const QString& caption, int left, int top) {
    auto* label = new ui::TLabel(pai, {});
    label->SetBounds(left, top, 0, 13);
    label->SetCaption(caption);
    return label;
}

// Gives the control its column but no data source. LigaFonte connects the modality row at the
// first showing, so a control built here displays nothing before that.
template <class Edit>
Edit* mdCampo(QWidget* pai, const QString& nome, const QString& campo, int left, int top, int width, int height = 21) {
    auto* edit = new Edit(pai, nome);
    edit->SetBounds(left, top, width, height);
    edit->SetDataField(campo);
    return edit;
}

// The button comes without a handler. Many are wired at the end of the constructor, where
// LigaBancosCredito and LigaCodigosPagamento find them by name.
ui::TSpeedButton* mdBotao(QWidget* pai, const QString& nome, const QString& caption, int left, int top, int width = 23) {
    auto* botao = new ui::TSpeedButton(pai, nome);
    botao->SetBounds(left, top, width, 22);
    botao->SetCaption(caption);
    return botao;
}

// itens and valores run in parallel: the caption at one position stores the value at the same
// position, so an entry has to be added to or removed from both lists.
ui::TDBRadioGroup* mdGrupo(QWidget* pai, const QString& nome, const QString& caption, const QString& campo,
                          const QStringList& itens, const QStringList& valores, int left, int top, int width, int height) {
    auto* g = new ui::TDBRadioGroup(pai, nome);
    g->SetBounds(left, top, width, height);
    g->SetCaption(caption);
    g->SetItems(itens);
    g->SetValues(valores);
    g->SetDataField(campo);
    return g;
}

// Keeps the order of the list, because the position chosen in the combo box is later passed to
// payables::EscolheModalidade as the index of the item.
QStringList textos(Escolhedor e) {
    QStringList r;
    for (const payables::ItemModalidade& i : payables::ItensModalidade(e)) r << i.texto;
    return r;
}

// A warning leaves the switch and shares the final return, which also catches any value without a
// case.
ui::MsgDlgType tipoDialogo(payables::TipoDialogo t) {
    switch (t) {
    case payables::TipoDialogo::Erro: return ui::MsgDlgType::Error;
    case payables::TipoDialogo::Informacao: return ui::MsgDlgType::Information;
    case payables::TipoDialogo::Aviso: break;
    }
    return ui::MsgDlgType::Warning;
}

}  // namespace

// The order of the steps matters. Later ones find earlier controls by name or copy their items,
// for example the PIX purposes and Banrisul's clearing houses. Queries receive their SQL here and
// are opened later, once a bank is known.
TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(QWidget* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade")),
      Q_ModalidadePagFor(db::Data_Base()),
      Q_FinalidadeDocPagto(db::Data_Base()),
      Q_CompTipoServicoPagto(db::Data_Base()),
      Q_FinalidadeTedPagto(db::Data_Base()),
      Q_EmpresaLocal(db::Data_Base()),
      Q_ParametroPerifericos(db::Data_Base()) {
    F_Titulo_Pagar_Detalhe_Modalidade = this;
    SetCaption(QStringLiteral("Modalidade de Pagamento"));
    SetClientSize(760, 600);

    // Builds the list queries, which differ in columns, view and order. All take the bank as
    // :codigo_banco; an empty order leaves the ORDER BY out, as for the purpose lists.
    auto lista = [](db::Query& q, const char* nome, const char* colunas, const char* visao, const char* ordem) {
        q.Name = QString::fromLatin1(nome);
        q.SQL = {QStringLiteral("SELECT /*PRG #6018 */ %1 FROM %2 WHERE codigo_banco = :codigo_banco%3")
                     .arg(QString::fromLatin1(colunas), QString::fromLatin1(visao),
                          *ordem ? QStringLiteral(" ORDER BY ") + QString::fromLatin1(ordem) : QString())};
    };
    // Fixed lists kept as SQL text. BuscaGps uses the first; the second serves both the branch
    // search and the branch name lookup in FilialCitiBankExit.
    SQL_TipoDocUnb = payables::SqlTipoDocUnb();
    SQL_FilialCitiBank = payables::SqlFilialCitiBank();
    Q_EmpresaLocal.Name = QStringLiteral("Q_EmpresaLocal");
    // The paying company, read by DefaultsFavorecido when the Itaú favoured panel is visible.
    Q_EmpresaLocal.SQL = {QStringLiteral("SELECT /*PRG #6018 */ cgc, razao_social, tipo_pessoa FROM orbex_fis.empresa"),
                          QStringLiteral(" WHERE codigo_empresa = CAST(:codigo_empresa AS NUMERIC)")};
    // This list feeds the lookup choosers of Sicoob, Sofisa and Banrisul; AbreListasBanco opens it
    // with the others when one of those banks is selected.
    lista(Q_ModalidadePagFor, "Q_ModalidadePagFor", "modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao",
          "orbex_fin.v_descricao_modalidade_pagto", "descricao_modalidade");
    lista(Q_FinalidadeDocPagto, "Q_FinalidadeDocPagto", "finalidade_doc, descricao_finalidade_doc, codigo_banco",
          "orbex_fin.v_finalidade_doc_pagto", "");
    lista(Q_CompTipoServicoPagto, "Q_CompTipoServicoPagto", "comp_tipo_servico, descricao_comp_tipo_servico, codigo_banco",
          "orbex_fin.v_comp_tipo_servico_pagto", "");
    lista(Q_FinalidadeTedPagto, "Q_FinalidadeTedPagto", "finalidade_ted, descricao_finalidade_ted, codigo_banco",
          "orbex_fin.v_finalidade_ted_pagto", "");

    B_AtualizaCadForn = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_AtualizaCadForn"), QStringLiteral("&Atualizar Fornecedor"),
                                              QStringLiteral("Atualizar dados de conta corrente no cadastro do fornecedor"),
                                              forms::Glifo::Grava, 3);
    B_Leitor = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Leitor"), QStringLiteral("&Leitor"),
                                     QString::fromUtf8("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)"), forms::Glifo::Novo, 4);
    B_Leitor->OnClick = [this](ui::TObject* s) { B_LeitorClick(s); };
    Q_ParametroPerifericos.Name = QStringLiteral("Q_ParametroPerifericos");
    // Starting values for the port. AbreLeitorCodBar passes the port and the packet to the station
    // configuration at each showing.
    ComPortLeitor = new serial::TComPort(this);
    ComPortLeitor->Port = QStringLiteral("COM2");
    ComPortLeitor->BaudRate = 9600;
    ComPortLeitor->DataBits = 8;
    ComPortLeitor->Parity = serial::TParity::None;
    ComPortLeitor->StopBits = serial::TStopBits::One;
    ComPortLeitor->FlowControl = serial::TFlowControl::Hardware;
    ComPortLeitor->DataPacket = &ComDataPacketLeitor;
    ComDataPacketLeitor.StartString.clear();
    // A scan ends at carriage return and line feed, so a code that arrives in pieces is delivered
    // to the handler as one text.
    ComDataPacketLeitor.StopString = QStringLiteral("\r\n");
    ComDataPacketLeitor.OnPacket = [this](const QString& texto) { ComDataPacketLeitorPacket(texto); };
    // The lamps are read from the map when the event occurs, so those registered further down by
    // ledLeitor are included. Each lamp then updates its own caption through OnChange.
    ComPortLeitor->OnConnectionChange = [this](bool ligado) {
        for (ui::TComLed* led : LedsLeitor.keys()) led->SetState(ligado);
    };

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(36);
    Panel1->SetCaption({});
    QWidget* p = Panel1->ClientWidget();
    mdRotulo(p, QStringLiteral("Banco"), 8, 10);
    // The paying bank, distinct from CODIGO_BANCO_FORNECEDOR, the bank being credited, which
    // several pages below show. Its exit decides the layout and the tab.
    DBEdit2 = mdCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit2"), QStringLiteral("CODIGO_BANCO_MODALIDADE"), 60, 8, 50);
    SpeedButton6 = mdBotao(p, QStringLiteral("SpeedButton6"), QStringLiteral("..."), 112, 7);
    SpeedButton6->SetHint(QStringLiteral("Pesquisa Banco"));
    DBText1 = forms::CriaDBTexto(p, QStringLiteral("DBText1"), QStringLiteral("BANCO_MODALIDADE"), 140, 11, 300);
    SpeedButton7 = mdBotao(p, QStringLiteral("SpeedButton7"), QStringLiteral("Cadastrar Bancos"), 450, 7, 110);
    SpeedButton7->SetHint(QStringLiteral("Cadastrar Bancos"));

    PageControl1 = new ui::TPageControl(this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(ui::alClient);
    // There are two tabs captioned Bradesco, for the two layouts of bank 237; MostraTabBanco never
    // makes both visible at once.
    TabBradesco = aba(PageControl1, QStringLiteral("TabBradesco"), QStringLiteral("Bradesco"));
    TabHSBC = aba(PageControl1, QStringLiteral("TabHSBC"), QStringLiteral("HSBC"));
    TabBrasil = aba(PageControl1, QStringLiteral("TabBrasil"), QStringLiteral("Banco do Brasil"));
    TabReal = aba(PageControl1, QStringLiteral("TabReal"), QStringLiteral("Banco Real"));
    TabUnibanco = aba(PageControl1, QStringLiteral("TabUnibanco"), QStringLiteral("Unibanco"));
    TabCitibank = aba(PageControl1, QStringLiteral("TabCitibank"), QStringLiteral("CitiBank"));
    TabItau = aba(PageControl1, QStringLiteral("TabItau"), QStringLiteral("Itaú"));
    TabSantander = aba(PageControl1, QStringLiteral("TabSantander"), QStringLiteral("Santander"));
    TabBradescoCNAB240 = aba(PageControl1, QStringLiteral("TabBradescoCNAB240"), QStringLiteral("Bradesco"));
    TbSSicoob = aba(PageControl1, QStringLiteral("TbSSicoob"), QStringLiteral("SICOOB"));
    tabSofisa = aba(PageControl1, QStringLiteral("tabSofisa"), QStringLiteral("Sofisa"));
    tabBanrisul = aba(PageControl1, QStringLiteral("tabBanrisul"), QStringLiteral("Banrisul"));

    // The combo shows DESCRICAO_MODALIDADE, and the item picked is translated into a code and
    // further writes by EscolheModalidade.
    auto chooser = [](ui::TTabSheet* tab, const QString& nome, Escolhedor e) {
        mdRotulo(tab->ClientWidget(), QStringLiteral("Forma de Lançamento"), 8, 10);
        auto* c = mdCampo<ui::TDBComboBox>(tab->ClientWidget(), nome, QStringLiteral("DESCRICAO_MODALIDADE"), 130, 6, 420);
        c->SetStyle(ui::csDropDownList);
        c->SetItems(textos(e));
        return c;
    };
    // The pages start at 96 because the favoured panel above them occupies 32 to 92.
    auto subpaginas = [](ui::TTabSheet* tab, const QString& nome) {
        auto* pc = new ui::TPageControl(tab->ClientWidget(), nome);
        pc->SetBounds(4, 96, 744, 400);
        return pc;
    };

    // Bradesco, Pagfor layout.
    DBComboBox1 = chooser(TabBradesco, QStringLiteral("DBComboBox1"), Escolhedor::Pagfor);
    DBComboBox1->SetStyle(ui::csDropDown);
    PageControl2 = subpaginas(TabBradesco, QStringLiteral("PageControl2"));
    // These five names are what the page rules return for the Pagfor layout, and pages are matched
    // by them.
    TabSheet_cc = aba(PageControl2, QStringLiteral("TabSheet_cc"), QStringLiteral("Crédito em Conta Corrente"));
    TabSheet_doc = aba(PageControl2, QStringLiteral("TabSheet_doc"), QStringLiteral("DOC - Documento de Ordem de Crédito"));
    TabSheet_terceiro = aba(PageControl2, QStringLiteral("TabSheet_terceiro"), QStringLiteral("Título de Terceiro"));
    TabSheet_ChequeOp = aba(PageControl2, QStringLiteral("TabSheet_ChequeOp"), QStringLiteral("Cheque OP"));
    TabDDA = aba(PageControl2, QStringLiteral("TabDDA"), QStringLiteral("Rastreamento de Titulos (DDA)"));
    {
        QWidget* cc = TabSheet_cc->ClientWidget();
        mdRotulo(cc, QStringLiteral("Banco do Fornecedor"), 8, 10);
        DBEdit19 = mdCampo<ui::TDBEdit>(cc, QStringLiteral("DBEdit19"), QStringLiteral("CODIGO_BANCO_FORNECEDOR"), 130, 8, 50);
        SpeedButton2 = mdBotao(cc, QStringLiteral("SpeedButton2"), QStringLiteral("..."), 182, 7);
        forms::CriaDBTexto(cc, QStringLiteral("DBText_BancoCredito"), QStringLiteral("BANCO_CREDITO"), 210, 11, 260);
        // With the suffix "Pagfor" this adds the account line and also the name, document and kind
        // of person, on the rows at 36, 64 and 92.
        favorecido(cc, QStringLiteral("Pagfor"), 36);
        mdRotulo(cc, QStringLiteral("Valor"), 8, 190);
        DBEdit1 = mdCampo<ui::TDBEdit>(cc, QStringLiteral("DBEdit1"), QStringLiteral("VALOR"), 130, 188, 110);
        mdRotulo(cc, QStringLiteral("Instrução"), 8, 218);
        // Not bound to a column; PaginaPeloCodigo empties it when the rule for the stored code
        // asks for that.
        Edit1 = new ui::TEdit(cc, QStringLiteral("Edit1"));
        Edit1->SetBounds(130, 216, 300, 21);
        // Has a name, unlike the labels from mdRotulo, so that it can be reached with
        // FindComponent.
        auto* tipoDocumento = new ui::TLabel(cc, QStringLiteral("Label45"));
        tipoDocumento->SetBounds(490, 114, 0, 13);
        tipoDocumento->SetCaption(QStringLiteral("Tipo de Documento"));
        // The codes and captions of this group are reused for the DDA page, which finds the group
        // by this name later in the constructor.
        mdGrupo(cc, QStringLiteral("AdrockRadioGroup5"), {}, QStringLiteral("TIPO_DOCUMENTO"),
                {QStringLiteral("Nota Fiscal / Fatura"), QStringLiteral("Fatura"), QStringLiteral("Nota Fiscal"), QStringLiteral("Duplicata"),
                 QStringLiteral("Outros")},
                {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05")}, 490, 130, 240, 120);
        auto* hora = new ui::TLabel(cc, QStringLiteral("Label3"));
        hora->SetBounds(8, 246, 0, 13);
        hora->SetCaption(QStringLiteral("Hora Consulta Saldo"));
        mdCampo<ui::TDBEdit>(cc, QStringLiteral("AdrockDBDateTimeEdit1"), QStringLiteral("HORA_CONSULTA_SALDO"), 130, 244, 60);
        // FormShow walks these two lists when the title names its own favoured party: the searches
        // are disabled and the fields become read-only. A new control for the supplier's account
        // must be added to one of them to be covered.
        buscasBancoFavorecido_ << SpeedButton2;
        camposFavorecido_ << DBEdit19;
    }

    // HSBC.
    DBComboBox2 = chooser(TabHSBC, QStringLiteral("DBComboBox2"), Escolhedor::HSBC);
    DBComboBox2->SetStyle(ui::csDropDown);
    PageControl3 = subpaginas(TabHSBC, QStringLiteral("PageControl3"));
    TabSheet1 = aba(PageControl3, QStringLiteral("TabSheet1"), QStringLiteral("Crédito em Conta Corrente"));
    TabSheet2 = aba(PageControl3, QStringLiteral("TabSheet2"), QStringLiteral("Liquidação de Títulos"));
    {
        QWidget* c = TabSheet1->ClientWidget();
        mdRotulo(c, QStringLiteral("Banco"), 8, 10);
        DBEdit6 = mdCampo<ui::TDBEdit>(c, QStringLiteral("DBEdit6"), QStringLiteral("CODIGO_BANCO_FORNECEDOR"), 130, 8, 50);
        auto* busca = mdBotao(c, QStringLiteral("SpeedButton8"), QStringLiteral("..."), 182, 7);
        mdRotulo(c, QStringLiteral("Agência / Dígito"), 8, 38);
        DBEdit7 = mdCampo<ui::TDBEdit>(c, QStringLiteral("DBEdit7"), QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"), 130, 36, 60);
        DBEdit9 = mdCampo<ui::TDBEdit>(c, QStringLiteral("DBEdit9"), QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), 194, 36, 24);
        mdRotulo(c, QStringLiteral("Conta / Dígito"), 8, 66);
        DBEdit8 = mdCampo<ui::TDBEdit>(c, QStringLiteral("DBEdit8"), QStringLiteral("CONTA_CORRENTE_FORNECEDOR"), 130, 64, 100);
        DBEdit10 = mdCampo<ui::TDBEdit>(c, QStringLiteral("DBEdit10"), QStringLiteral("DIGITO_CONTA_FORNECEDOR"), 234, 64, 24);
        mdRotulo(c, QStringLiteral("Valor"), 8, 94);
        DBEdit3 = mdCampo<ui::TDBEdit>(c, QStringLiteral("DBEdit3"), QStringLiteral("VALOR"), 130, 92, 110);
        // The favoured party and the account type; leaving them fills their defaults.
        mdRotulo(c, QStringLiteral("Favorecido"), 8, 150);
        auto* nome = mdCampo<ui::TDBEdit>(c, QStringLiteral("DBEdit4"), QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), 130, 148, 340);
        mdRotulo(c, QStringLiteral("CNPJ/CPF"), 8, 178);
        auto* documento = mdCampo<ui::TDBEdit>(c, QStringLiteral("DBEdit5"), QStringLiteral("CNPJ_CPF_FAVORECIDO"), 130, 176, 150);
        auto* conta = mdGrupo(c, QStringLiteral("AdrockDBRadioGroup6"), QStringLiteral("Tipo de Conta"), QStringLiteral("TIPO_CONTA"),
                              {QStringLiteral("Conta Corrente"), QStringLiteral("Conta Poupança")}, {QStringLiteral("1"), QStringLiteral("2")}, 300,
                              170, 180, 44);
        conta->SetColumns(2);
        camposFavorecido_ << nome << documento;
        nome->OnExit = [this](ui::TObject*) { FavorecidoNomeExit(); };
        // Shared by the document field and the account type group. It fills the purpose just when
        // that is still null, so a purpose already chosen is kept.
        auto finalidade = [this](ui::TObject*) {
            if (EmEdicaoOuInsercao() && Campo("FINALIDADE_DOC").IsNull()) Campo("FINALIDADE_DOC").SetAsString(QStringLiteral("20"));
        };
        documento->OnExit = finalidade;
        conta->OnExit = finalidade;
        auto* rotuloInss = new ui::TLabel(c, QStringLiteral("Label17"));
        rotuloInss->SetBounds(8, 124, 0, 13);
        rotuloInss->SetCaption(QStringLiteral("Código Pagamento"));
        mdCampo<ui::TDBEdit>(c, QStringLiteral("DBEdit11"), QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"), 130, 120, 60);
        mdBotao(c, QStringLiteral("SpeedButton9"), QStringLiteral("..."), 192, 119);
        forms::CriaDBTexto(c, QStringLiteral("DBText4"), QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"), 220, 124, 400);
        // Enters HSBC's search and account fields in the lists that lock them for a title with its
        // own favoured party.
        buscasBancoFavorecido_ << busca;
        camposFavorecido_ << DBEdit6 << DBEdit7 << DBEdit9 << DBEdit8 << DBEdit10;
    }

    // The tabs of one chooser and their credit, boleto and tax pages.
    struct Banco {
        // combo and paginas point to the window's members, so the loop that builds the tabs also
        // fills those members.
        ui::TTabSheet* tab;
        const char* chooser;
        Escolhedor escolhedor;
        const char* sufixo;
        ui::TDBComboBox** combo;
        ui::TPageControl** paginas;
        const char* nomePaginas;
    };
    // The suffix enters the names of nearly all controls of a tab, such as dbAgFornItau, and the
    // rules address the controls by these names. Changing a suffix therefore changes what
    // FindComponent can find.
    const Banco bancos[] = {
        {TabBrasil, "dbFormaLancamento", Escolhedor::Brasil, "BB", &dbFormaLancamento, &pgFormaLancBB, "pgFormaLancBB"},
        {TabReal, "dbFormaLancamentoReal", Escolhedor::Real, "Real", &dbFormaLancamentoReal, &pgFormaLancReal, "pgFormaLancReal"},
        {TabUnibanco, "dbFormaLancamentoUnb", Escolhedor::Unibanco, "Unb", &dbFormaLancamentoUnb, &pgFormaLancUnb, "pgFormaLancUnb"},
        {TabCitibank, "dbFormaLancamentoCtb", Escolhedor::Citibank, "Ctb", &dbFormaLancamentoCtb, &pgFormaLancCtb, "pgFormaLancCtb"},
        {TabItau, "dbFormaLancamentoItau", Escolhedor::Itau, "Itau", &dbFormaLancamentoItau, &pgFormaLancItau, "pgFormaLancItau"},
        {TabSantander, "dbFormaLancamentoSantander", Escolhedor::Santander, "Santander", &dbFormaLancamentoSantander,
         &pgFormaLancSantander, "pgFormaLancSantander"},
        {TabBradescoCNAB240, "DBCBFormaLancamentoBradesco", Escolhedor::BradescoCnab240, "Bradesco", &DBCBFormaLancamentoBradesco,
         &pgFormaLancBradesco, "pgFormaLancBradesco"},
    };
    // The combo and the page control come first, since the pages and handlers built in the rest of
    // the loop need them.
    for (const Banco& b : bancos) {
        *b.combo = chooser(b.tab, QString::fromLatin1(b.chooser), b.escolhedor);
        *b.paginas = subpaginas(b.tab, QString::fromLatin1(b.nomePaginas));
        const QString sufixo = QString::fromLatin1(b.sufixo);
        ui::TTabSheet* credito = aba(*b.paginas, QStringLiteral("TabCreditoCC") + sufixo, QStringLiteral("Crédito em Conta Corrente"));
        ui::TTabSheet* boleto = aba(*b.paginas, QStringLiteral("TabDupBancaria") + sufixo, QStringLiteral("Liquidação de Títulos"));
        {
            // Links each chooser to the names of its layout radio and field grid. The radio's name
            // is the key by which gradeBoleto finds the member that describes the page.
            static const std::pair<Escolhedor, std::tuple<int, const char*, const char*>> grades[] = {
                {Escolhedor::Brasil, {1, "rgTipoLayoutBB", "DBCtrlGrid3"}},
                {Escolhedor::Real, {356, "rgTipoLayoutReal", "DBCtrlGrid4"}},
                {Escolhedor::Unibanco, {409, "rgTipoLayoutUnb", "dbCtrlGrdUnb"}},
                {Escolhedor::Citibank, {745, "rgTipoLayoutCtb", "dbCtrlGrdCtb"}},
                {Escolhedor::Itau, {341, "rgTipoLayoutItau", "DBCtrlGrid5"}},
                {Escolhedor::Santander, {33, "rgTipoLayoutSantander", "DBCtrlGrid6"}},
                {Escolhedor::BradescoCnab240, {237, "rgTipoLayoutBradesco", "DBCtrlGrid10"}},
            };
            for (const auto& [e, g] : grades)
                if (e == b.escolhedor)
                    gradeBoleto(boleto->ClientWidget(), std::get<0>(g), QString::fromLatin1(std::get<1>(g)),
                                QString::fromLatin1(std::get<2>(g)));
        }
        // Created empty: paginaArrecadacao fills the collection pages afterwards, looking them up
        // by name. They must exist by then, because a page that is not found is skipped without a
        // message.
        if (b.escolhedor == Escolhedor::BradescoCnab240)
            aba(*b.paginas, QStringLiteral("TabContasTributosComCodigoBarras"), QStringLiteral("Contas e Tributos com Código de Barras"));
        if (b.escolhedor == Escolhedor::Santander)
            aba(*b.paginas, QStringLiteral("TabContasTributosComCodigoBarrasSantander"),
                QStringLiteral("Contas e Tributos com Código de Barras"));
        // Citibank gets no tax page; LigaCodigosPagamento and the period caption have nothing to
        // act on there.
        if (b.escolhedor != Escolhedor::Citibank) {
            ui::TTabSheet* tributo =
                aba(*b.paginas, QStringLiteral("TabTributo") + sufixo, QStringLiteral("Tributos e Impostos SEM código de barras"));
            // Also enters the page's period label in exercicios_, so the caption can follow the
            // tax chosen.
            gruposTributo(tributo, b.escolhedor, sufixo);
        }
        // Three banks have a vehicle tax page. Its fields write the same record columns on each of
        // them, so switching banks shows the same vehicle data.
        if (b.escolhedor == Escolhedor::Santander || b.escolhedor == Escolhedor::Itau || b.escolhedor == Escolhedor::Real) {
            ui::TTabSheet* ipva = aba(*b.paginas, QStringLiteral("TabIpva") + sufixo, QStringLiteral("IPVA / Licenciamento / DPVAT"));
            QWidget* i = ipva->ClientWidget();
            mdRotulo(i, QStringLiteral("Renavam / Novo Renavam"), 8, 10);
            mdCampo<ui::TDBEdit>(i, QStringLiteral("dbRenavam") + sufixo, QStringLiteral("RENAVAM"), 220, 8, 120);
            mdCampo<ui::TDBEdit>(i, QStringLiteral("dbNovoRenavam") + sufixo, QStringLiteral("NOVO_RENAVAM"), 344, 8, 120);
            mdRotulo(i, QStringLiteral("UF / Município / Placa"), 8, 38);
            mdCampo<ui::TDBEdit>(i, QStringLiteral("dbUf") + sufixo, QStringLiteral("UNIDADE_FEDERATIVA"), 220, 36, 30);
            mdCampo<ui::TDBEdit>(i, QStringLiteral("dbMunicipio") + sufixo, QStringLiteral("CODIGO_MUNICIPIO"), 254, 36, 70);
            mdCampo<ui::TDBEdit>(i, QStringLiteral("dbPlaca") + sufixo, QStringLiteral("PLACA"), 328, 36, 80);
            // The instalment shares NUMERO_PARCELA_NOTIFICACAO with the tax page, and sits in a
            // named panel of its own.
            if (b.escolhedor == Escolhedor::Real) {
                ui::TPanel* g = grupo(i, QStringLiteral("pnlParcelaIpvaReal"), 4, 62, 360, 28);
                mdRotulo(g->ClientWidget(), QStringLiteral("Parcela"), 4, 6);
                mdCampo<ui::TDBEdit>(g->ClientWidget(), QStringLiteral("dbParcelaIpvaReal"), QStringLiteral("NUMERO_PARCELA_NOTIFICACAO"), 216, 2,
                                     60);
            }
        }
        // Pages are matched by name, so this spelling has to stay in step with the name used by
        // the page rules.
        if (b.escolhedor == Escolhedor::BradescoCnab240)
            aba(*b.paginas, QStringLiteral("TabIpvaBradeco"), QStringLiteral("IPVA / Licenciamento / DPVAT"));
        // The account goes on the credit page, while the name and document go above the pages and
        // so stay visible when the page changes. The rows of the account end at 64, where the
        // value is placed.
        favorecido(credito->ClientWidget(), sufixo, 8);
        painelFavorecido(b.tab->ClientWidget(), sufixo);
        mdRotulo(credito->ClientWidget(), QStringLiteral("Valor"), 8, 66);
        mdCampo<ui::TDBEdit>(credito->ClientWidget(), QStringLiteral("dbValor") + sufixo, QStringLiteral("VALOR"), 130, 64, 110);
        gruposCredito(credito, boleto, b.escolhedor);
        // The handler outlives the loop and its local table, so the chooser and the combo pointer
        // are copied and captured by value.
        Escolhedor e = b.escolhedor;
        ui::TDBComboBox* combo = *b.combo;
        combo->OnChange = [this, e, combo](ui::TObject*) { EscolheModalidade(e, combo); };
        // Kept because EscolheModalidade hides Itaú's credit page when the modality names another
        // page and shows it again otherwise.
        if (b.escolhedor == Escolhedor::Itau) TabCreditoCCItau = credito;
        if (b.escolhedor == Escolhedor::BradescoCnab240) TabCreditoCCBradesco = credito;
    }
    {
        // The title's electronic-payment observation, shown beside the Santander chooser.
        ui::TPanel* g = grupo(TabSantander->ClientWidget(), QStringLiteral("pnlObservacao"), 560, 2, 188, 28);
        // Not bound to the modality row: the text belongs to the title and AplicaGrupos copies it
        // here. MostraCamposModalidade hides the panel at the start of each run.
        edtObservacaoPagfor = new ui::TEdit(g->ClientWidget(), QStringLiteral("edtObservacaoPagfor"));
        edtObservacaoPagfor->SetBounds(0, 2, 186, 21);
        edtObservacaoPagfor->SetReadOnly(true);
        edtObservacaoPagfor->SetColor(ui::clBtnFace);
        edtObservacaoPagfor->SetHint(QStringLiteral("Observação PagFor do título"));
    }
    {
        // Pagfor's DDA page: the boleto's data that the tracking needs.
        Panel14 = grupo(TabDDA->ClientWidget(), QStringLiteral("Panel14"), 4, 4, 730, 90);
        QWidget* d = Panel14->ClientWidget();
        mdRotulo(d, QStringLiteral("Moeda / Dígito"), 4, 6);
        mdCampo<ui::TDBEdit>(d, QStringLiteral("dbMoedaDDA"), QStringLiteral("MOEDA"), 126, 2, 24);
        mdCampo<ui::TDBEdit>(d, QStringLiteral("dbDigitoCodigoBarraDDA"), QStringLiteral("DIGITO_CODIGO_BARRA"), 154, 2, 24);
        mdRotulo(d, QStringLiteral("Campo Livre"), 4, 34);
        // The free field of a boleto barcode has 25 digits, hence the limit.
        mdCampo<ui::TDBEdit>(d, QStringLiteral("dbCampoLivreDDA"), QStringLiteral("CAMPO_LIVRE"), 126, 30, 220)->SetMaxLength(25);
        mdRotulo(d, QStringLiteral("Reconhecimento Dívida / Alegação"), 4, 62);
        mdCampo<ui::TDBEdit>(d, QStringLiteral("dbReconhecimentoDividaDDA"), QStringLiteral("RECONHECIMENTO_DIVIDA"), 200, 58, 30)->SetMaxLength(2);
        mdCampo<ui::TDBEdit>(d, QStringLiteral("dbCodigoMotivoAlegacaoDDA"), QStringLiteral("CODIGO_MOTIVO_ALEGACAO"), 234, 58, 50)->SetMaxLength(4);
    }
    // These two choosers are built outside the bank loop, so they are connected separately.
    DBComboBox1->OnChange = [this](ui::TObject*) { EscolheModalidade(Escolhedor::Pagfor, DBComboBox1); };
    DBComboBox2->OnChange = [this](ui::TObject*) { EscolheModalidade(Escolhedor::HSBC, DBComboBox2); };
    // The Pagfor and HSBC choosers are editable boxes that take no key: items are picked.
    for (ui::TDBComboBox* c : {DBComboBox1, DBComboBox2}) {
        // Setting the key to 0 discards it. The list can still be opened and an item picked with
        // the mouse.
        c->OnKeyDown = [](ui::TObject*, int& Key, ui::TShiftState) { Key = 0; };
        c->OnKeyPress = [](ui::TObject*, QChar& Key) { Key = QChar(); };
    }

    // Added after the other Itaú pages. pix fills the member pointers passed to it and leaves the
    // purposes empty, because each bank has codes of its own.
    tbPIX = aba(pgFormaLancItau, QStringLiteral("tbPIX"), QStringLiteral("PIX"));
    pix(tbPIX, cxTipoChave, memoChave, memoQRCode, rgTipoConta, cxDBRG_itau_pix, QStringLiteral("cxTipoChave"),
        QStringLiteral("memoChave"), QStringLiteral("memoQRCode"), QStringLiteral("rgTipoConta"), QStringLiteral("cxDBRG_itau_pix"));
    cxDBRG_itau_pix->SetItems({QStringLiteral("Dividendos"), QStringLiteral("Debêntures "), QStringLiteral("Fornecedores"),
                               QStringLiteral("Tributos"), QStringLiteral("Salários"), QStringLiteral("Fundos De Investimentos"),
                               QStringLiteral("Sinistros De Seguros")});
    // In step with the captions above: the third, Fornecedores, stores "20".
    cxDBRG_itau_pix->SetValues({QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20"), QStringLiteral("22"),
                                QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("50")});
    TabPix = aba(pgFormaLancBradesco, QStringLiteral("TabPix"), QStringLiteral("PIX"));
    pix(TabPix, cxDBRG_tipo_chave_pix, DBM_chave_pix, DBM_pix_qrcode, cxDBRG_tipo_conta, cxDBRG_tipo_do_pagamento,
        QStringLiteral("cxDBRG_tipo_chave_pix"), QStringLiteral("DBM_chave_pix"), QStringLiteral("DBM_pix_qrcode"),
        QStringLiteral("cxDBRG_tipo_conta"), QStringLiteral("cxDBRG_tipo_do_pagamento"));
    // These purposes are copied further down to Sofisa's PIX page, Pagfor's DOC page and HSBC's
    // credit page, so they have to be filled before those are built.
    cxDBRG_tipo_do_pagamento->SetItems({QStringLiteral(" Crédito em Conta"), QStringLiteral("Pagamento de Aluguel/Condomínio"),
                                        QStringLiteral("Pagamento de Duplicata/Títulos"), QStringLiteral("Pagamento de Dividendos"),
                                        QStringLiteral("Pagamento de Mensalidade Escolar"), QStringLiteral("Pagamento de Salários"),
                                        QStringLiteral("Pagamento a Fornecedores")});
    cxDBRG_tipo_do_pagamento->SetValues({QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
                                         QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("07")});
    // Itaú passes true: a click on a key type empties the key, as the old one belongs to another
    // type. The other banks pass false and keep the text.
    cxTipoChave->OnClick = [this](ui::TObject*) { TipoChavePixChange(cxTipoChave, memoChave, true); };
    // Bradesco, Sofisa and Banrisul use the same two key handlers, each with its own pair of
    // controls.
    memoChave->OnKeyPress = [this](ui::TObject*, QChar& k) { ChavePixKeyPress(cxTipoChave, memoChave, k); };
    memoChave->OnExit = [this](ui::TObject*) { ChavePixExit(cxTipoChave, memoChave); };
    cxDBRG_tipo_chave_pix->OnClick = [this](ui::TObject*) { TipoChavePixChange(cxDBRG_tipo_chave_pix, DBM_chave_pix, false); };
    DBM_chave_pix->OnKeyPress = [this](ui::TObject*, QChar& k) { ChavePixKeyPress(cxDBRG_tipo_chave_pix, DBM_chave_pix, k); };
    DBM_chave_pix->OnExit = [this](ui::TObject* s) { DBM_chave_pixExit(s); };

    // Sicoob, Sofisa and Banrisul choose from the bank's list in the database.
    auto listaBanco = [this](ui::TTabSheet* tab, const QString& nome, const QString& nomePaginas, ui::TPageControl*& paginas) {
        mdRotulo(tab->ClientWidget(), QStringLiteral("Forma de Lançamento"), 8, 10);
        // The lookup stores the code in MODALIDADE_PAGAMENTO and displays the description.
        // EscolheModalidadeLista then copies the description into its own column.
        auto* c = mdCampo<ui::TDBLookupComboBox>(tab->ClientWidget(), nome, QStringLiteral("MODALIDADE_PAGAMENTO"), 130, 6, 420);
        c->SetListSource(&DS_ModalidadePagFor);
        c->SetKeyField(QStringLiteral("MODALIDADE_PAGAMENTO"));
        c->SetListField(QStringLiteral("DESCRICAO_MODALIDADE"));
        c->OnClick = [this, c](ui::TObject*) { EscolheModalidadeLista(c); };
        paginas = new ui::TPageControl(tab->ClientWidget(), nomePaginas);
        paginas->SetBounds(4, 96, 744, 400);
        return c;
    };
    // The list source is the same for the three banks; it holds the rows of the bank opened last
    // by AbreListasBanco.
    DBLkC_ModalidadeSicoob = listaBanco(TbSSicoob, QStringLiteral("DBLkC_ModalidadeSicoob"), QStringLiteral("PgCSicoob"), PgCSicoob);
    cmbSofisaModalidade = listaBanco(tabSofisa, QStringLiteral("cmbSofisaModalidade"), QStringLiteral("pgcSofisaTipoDocumentos"),
                                     pgcSofisaTipoDocumentos);
    cmbBanrisulModalidade = listaBanco(tabBanrisul, QStringLiteral("cmbBanrisulModalidade"),
                                       QStringLiteral("pgcBanrisulTipoDocumentos"), pgcBanrisulTipoDocumentos);
    // Names are given in full here because they do not follow the usual prefix and suffix pattern.
    painelFavorecido(tabBanrisul->ClientWidget(), QStringLiteral("Banrisul"), QStringLiteral("PnlBanrisulFavorecido"), QStringLiteral("pnlDadosFavorecidoBanrisul"));
    painelFavorecido(tabSofisa->ClientWidget(), QStringLiteral("Sofisa"), QStringLiteral("pnlSofisaFavorecido"), QStringLiteral("pnlDadosFavorecidoSofisa"));
    {
        // Sicoob's favoured block sits in a panel of its own that its tax pages hide.
        ui::TPanel* f = grupo(TbSSicoob->ClientWidget(), QStringLiteral("PnlFavorecidoSicoob"), 4, 32, 744, 60);
        painelFavorecido(f->ClientWidget(), QStringLiteral("Sicoob"), QStringLiteral("PnlFavorecidoCPF_CNPJSicoob"),
                         QStringLiteral("pnlDadosFavorecidoSicoob"))
            ->SetBounds(0, 0, 744, 60);
    }
    {
        // The credit, boleto, bills-and-taxes and tax pages of the three banks.
        struct Paginas {
            // The names of one bank's pages and of the controls on them. They do not follow a
            // common pattern, which is why they are listed rather than composed.
            int banco;
            ui::TPageControl* controle;
            const char* credito;
            const char* boleto;
            const char* contas;
            const char* tributo;
            const char* radio;
            const char* grade;
            const char* rotulo;
            const char* exercicio;
        };
        // The codes 41, 637 and 756 stand for Banrisul, Sofisa and Sicoob throughout the class.
        const Paginas bancosNovos[] = {
            {41, pgcBanrisulTipoDocumentos, "tabBanrisulContaCorrente", "tabBanrisulTT", "tabBanrisulContasTributosComCodigoBarras",
             "tabBanrisulTributo", "rgpBanrisulTipoLayout", "DBCtrlGrid7", "LblExercicioBanrisul", "edtExercicioBanrisul"},
            {637, pgcSofisaTipoDocumentos, "tabSofisaContaCorrente", "tabSofisaTT", "tabSofisaContasTributosComCodigoBarras",
             "tabSofisaTributo", "rgpSofisaTipoLayout", "DBCtrlGrid8", "LblExercicioSofisa", "edtExercicioSofisa"},
            {756, PgCSicoob, "TbSCreditoCCSicoob", "TbSDupBancariaSicoob", "TbSContasTributosComCodigoBarrasSicoob", "TbSTributoSicoob",
             "RdGTipoLayoutSicoob", "DBCtrlGrid9", "LblExercicioSicoob", "DBEditExercicioSicoob"},
        };
        for (const Paginas& b : bancosNovos) {
            ui::TTabSheet* credito = aba(b.controle, QString::fromLatin1(b.credito), QStringLiteral("Crédito em Conta"));
            // Kept for the block further down that fills Banrisul's credit page.
            if (b.banco == 41) tabBanrisulContaCorrente = credito;
            ui::TTabSheet* boleto = aba(b.controle, QString::fromLatin1(b.boleto), QStringLiteral("Liquidação de Títulos"));
            gradeBoleto(boleto->ClientWidget(), b.banco, QString::fromLatin1(b.radio), QString::fromLatin1(b.grade));
            // Left empty here and filled by paginaArrecadacao later in the constructor.
            aba(b.controle, QString::fromLatin1(b.contas), QStringLiteral("Contas e Tributos com Código de Barras"));
            ui::TTabSheet* tributo = aba(b.controle, QString::fromLatin1(b.tributo), QStringLiteral("Tributos e Impostos SEM código de barras"));
            auto* rotulo = new ui::TLabel(tributo->ClientWidget(), QString::fromLatin1(b.rotulo));
            rotulo->SetBounds(8, 10, 0, 13);
            rotulo->SetCaption(QStringLiteral("Exercício"));
            auto* periodo = mdCampo<ui::TDBEdit>(tributo->ClientWidget(), QString::fromLatin1(b.exercicio), QStringLiteral("EXERCICIO"), 220, 8, 100);
            // MostraCamposBancoNovo uses both maps: the label for the caption of the tax period
            // and the field for its maximum length.
            exercicios_[tributo] = rotulo;
            periodos_[tributo] = periodo;
            // The tax reference and the INSS payment code, which only code "16" shows.
            const QStringList nomes =
                b.banco == 41    ? QStringList{"lblBanrisulTributoNumeroReferencia", "edtBanrisulTributoNumeroReferencia", "lblBanrisulTributoCodPagamento",
                                              "edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento", "ettBanrisulTributoCodPagamento"}
                : b.banco == 637 ? QStringList{"lblSofisaTributoNumeroReferencia", "edtSofisaTributoNumeroReferencia", "lblSofisaTributoCodPagamento",
                                              "edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento", "ettSofisaTributoCodPagamento"}
                                 : QStringList{"Label310", "DBEdit189", "Label320", "Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob", "DBText25"};
            QWidget* t = tributo->ClientWidget();
            // Collects the six controls of the reference and the payment code, so that they can be
            // shown or hidden together for this bank.
            QList<ui::TControl*>& ref = referencias_[b.banco];
            auto* l1 = new ui::TLabel(t, nomes[0]);
            l1->SetBounds(8, 38, 0, 13);
            l1->SetCaption(QStringLiteral("Número Referência"));
            ref << l1 << mdCampo<ui::TDBEdit>(t, nomes[1], QStringLiteral("NUMERO_REFERENCIA_TRIBUTO"), 220, 36, 150);
            auto* l2 = new ui::TLabel(t, nomes[2]);
            l2->SetBounds(8, 66, 0, 13);
            l2->SetCaption(QStringLiteral("Código Pagamento"));
            // The code field and its button get their handlers from LigaCodigosPagamento, by the
            // names listed above.
            ref << l2 << mdCampo<ui::TDBEdit>(t, nomes[3], QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"), 220, 64, 60)
                << mdBotao(t, nomes[4], QStringLiteral("..."), 282, 63)
                << forms::CriaDBTexto(t, nomes[5], QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"), 310, 67, 400);
        }
        tabSofisaPIX = aba(pgcSofisaTipoDocumentos, QStringLiteral("tabSofisaPIX"), QStringLiteral("PIX"));
        // Passes the members by reference; the key controls are enabled or disabled later
        // according to whether the payment uses a key or a QR code.
        pix(tabSofisaPIX, ckb_Sofisa_tipo_chave_pix, edt_Sofisa_chave_pix, edt_sofisa_pix_qrcode, cxDBRadioGroup34,
            ckb_sofisa_tipo_do_pagamento, QStringLiteral("ckb_Sofisa_tipo_chave_pix"), QStringLiteral("edt_Sofisa_chave_pix"),
            QStringLiteral("edt_sofisa_pix_qrcode"), QStringLiteral("cxDBRadioGroup34"), QStringLiteral("ckb_sofisa_tipo_do_pagamento"));
        // Sofisa uses the same seven purposes and codes as Bradesco's PIX page, copied so that
        // they are defined once.
        ckb_sofisa_tipo_do_pagamento->SetItems(cxDBRG_tipo_do_pagamento->Items());
        ckb_sofisa_tipo_do_pagamento->SetValues(cxDBRG_tipo_do_pagamento->Values());
        ckb_Sofisa_tipo_chave_pix->OnClick = [this](ui::TObject*) { TipoChavePixChange(ckb_Sofisa_tipo_chave_pix, edt_Sofisa_chave_pix, false); };
        edt_Sofisa_chave_pix->OnKeyPress = [this](ui::TObject*, QChar& k) { ChavePixKeyPress(ckb_Sofisa_tipo_chave_pix, edt_Sofisa_chave_pix, k); };
        edt_Sofisa_chave_pix->OnExit = [this](ui::TObject*) { ChavePixExit(ckb_Sofisa_tipo_chave_pix, edt_Sofisa_chave_pix); };
    }
    {
        QWidget* c = tabBanrisulContaCorrente->ClientWidget();
        mdRotulo(c, QStringLiteral("Banco"), 8, 10);
        // Banrisul's account fields are kept as members because the PIX key type switches them
        // between editable and read-only.
        edtBanrisulBancoFornecedor = mdCampo<ui::TDBEdit>(c, QStringLiteral("edtBanrisulBancoFornecedor"),
                                                          QStringLiteral("CODIGO_BANCO_FORNECEDOR"), 130, 8, 50);
        btnBanrisulBancoFornecedor = mdBotao(c, QStringLiteral("btnBanrisulBancoFornecedor"), QStringLiteral("..."), 182, 7);
        mdRotulo(c, QStringLiteral("Agência / Dígito"), 8, 38);
        edtBanrisulAgenciaFornecedor = mdCampo<ui::TDBEdit>(c, QStringLiteral("edtBanrisulAgenciaFornecedor"),
                                                            QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"), 130, 36, 60);
        // The branch code is limited to five characters, with its check digit in a separate field.
        edtBanrisulAgenciaFornecedor->SetMaxLength(5);
        edtBanrisulDigitoAgenciaFornecedor = mdCampo<ui::TDBEdit>(c, QStringLiteral("edtBanrisulDigitoAgenciaFornecedor"),
                                                                  QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), 194, 36, 24);
        mdRotulo(c, QStringLiteral("Conta / Dígito"), 8, 66);
        edtBanrisulContaCorrenteFornecedor = mdCampo<ui::TDBEdit>(c, QStringLiteral("edtBanrisulContaCorrenteFornecedor"),
                                                                  QStringLiteral("CONTA_CORRENTE_FORNECEDOR"), 130, 64, 100);
        edtBanrisulDigitoContaCorrenteFornecedor = mdCampo<ui::TDBEdit>(
            c, QStringLiteral("edtBanrisulDigitoContaCorrenteFornecedor"), QStringLiteral("DIGITO_CONTA_FORNECEDOR"), 234, 64, 24);
        // PIX must remain the third item: Grava and the click handler test for index 2, and the
        // groups of Sofisa and Sicoob are made from the first two items.
        rgpBanrisulCamaraCompensacao = mdGrupo(c, QStringLiteral("rgpBanrisulCamaraCompensacao"), QStringLiteral("Câmara de Compensação"),
                                               QStringLiteral("CODIGO_COMPENSACAO"),
                                               {QStringLiteral("DOC"), QStringLiteral("TED"), QStringLiteral("PIX")},
                                               {QStringLiteral("700"), QStringLiteral("018"), QStringLiteral("009")}, 300, 4, 200, 88);
        // Groups the PIX fields on the credit page. The clearing house and the modality decide
        // whether they may be used.
        pnlBanrisulPix = new ui::TPanel(c, QStringLiteral("pnlBanrisulPix"));
        pnlBanrisulPix->SetBounds(4, 100, 730, 150);
        pnlBanrisulPix->SetCaption({});
        // The fifth type, bank details, exists for this bank alone. With it the account identifies
        // the receiver and Grava does not ask for a key.
        ckb_Banrisul_tipo_chave_pix = mdGrupo(pnlBanrisulPix->ClientWidget(), QStringLiteral("ckb_Banrisul_tipo_chave_pix"),
                                              QStringLiteral("Tipo PIX"), QStringLiteral("TIPO_CHAVE"),
                                              {QStringLiteral("Telefone"), QStringLiteral("E-mail"), QStringLiteral("CPF/CNPJ"),
                                               QStringLiteral("Chave Aleatória"), QStringLiteral("Dados Bancários")},
                                              {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
                                               QStringLiteral("05")},
                                              4, 4, 150, 140);
        mdRotulo(pnlBanrisulPix->ClientWidget(), QStringLiteral("CHAVE PIX"), 164, 8);
        edt_Banrisul_chave_pix = mdCampo<ui::TDBMemo>(pnlBanrisulPix->ClientWidget(), QStringLiteral("edt_Banrisul_chave_pix"),
                                                      QStringLiteral("CHAVE_PIX"), 164, 24, 400, 40);
        ckb_Banrisul_tipo_conta_pix = mdGrupo(pnlBanrisulPix->ClientWidget(), QStringLiteral("ckb_Banrisul_tipo_conta_pix"),
                                              QStringLiteral("Tipo de Conta"), QStringLiteral("TIPO_CONTA"),
                                              {QStringLiteral("Conta Corrente"), QStringLiteral("Conta Pagamento"), QStringLiteral("Conta Poupança")},
                                              {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")}, 164, 70, 240, 72);
        mdRotulo(pnlBanrisulPix->ClientWidget(), QStringLiteral("Tipo do Serviço / Tipo do Pagamento"), 414, 72);
        ckb_Banrisul_tipo_do_pagamento = mdCampo<ui::TDBLookupComboBox>(pnlBanrisulPix->ClientWidget(),
                                                                        QStringLiteral("ckb_Banrisul_tipo_do_pagamento"),
                                                                        QStringLiteral("FINALIDADE_DOC"), 414, 90, 300);
        // The purposes come from the database list that AbreListasBanco opens for the selected
        // bank, not from fixed items.
        ckb_Banrisul_tipo_do_pagamento->SetListSource(&DS_FinalidadeDocPagto);
        ckb_Banrisul_tipo_do_pagamento->SetKeyField(QStringLiteral("FINALIDADE_DOC"));
        ckb_Banrisul_tipo_do_pagamento->SetListField(QStringLiteral("DESCRICAO_FINALIDADE_DOC"));
        // Two steps: the length limit of the key for the new type, then whether the account fields
        // can be edited.
        ckb_Banrisul_tipo_chave_pix->OnClick = [this](ui::TObject* s) {
            TipoChavePixChange(ckb_Banrisul_tipo_chave_pix, edt_Banrisul_chave_pix, false);
            ckb_Banrisul_tipo_chave_pixClick(s);
        };
        edt_Banrisul_chave_pix->OnKeyPress = [this](ui::TObject*, QChar& k) {
            ChavePixKeyPress(ckb_Banrisul_tipo_chave_pix, edt_Banrisul_chave_pix, k);
        };
        edt_Banrisul_chave_pix->OnExit = [this](ui::TObject*) { ChavePixExit(ckb_Banrisul_tipo_chave_pix, edt_Banrisul_chave_pix); };
        // Enters the account fields and their search in the lists that FormShow locks for a title
        // with its own favoured party.
        buscasBancoFavorecido_ << btnBanrisulBancoFornecedor;
        camposFavorecido_ << edtBanrisulBancoFornecedor << edtBanrisulAgenciaFornecedor << edtBanrisulDigitoAgenciaFornecedor
                          << edtBanrisulContaCorrenteFornecedor << edtBanrisulDigitoContaCorrenteFornecedor;
    }

    {
        // Pagfor's DOC and TED page: the kind (another holder or the same), its purposes,
        // the account type and the balance-check time of a TED.
        QWidget* d = TabSheet_doc->ClientWidget();
        // Taken from Bradesco's PIX page, which has been filled by this point.
        const QStringList finalidades = cxDBRG_tipo_do_pagamento->Items();
        const QStringList codigos = cxDBRG_tipo_do_pagamento->Values();
        AdrockRadioGroup2 = mdGrupo(d, QStringLiteral("AdrockRadioGroup2"), QStringLiteral("Tipo DOC/TED"), QStringLiteral("CAMPO_LIVRE"),
                                    {QStringLiteral("C (Outra Titularidade)"), QStringLiteral("D (Mesma Titularidade)")},
                                    {QStringLiteral("C"), QStringLiteral("D")}, 8, 40, 240, 60);
        AdrockRadioGroup3 = mdGrupo(d, QStringLiteral("AdrockRadioGroup3"), QStringLiteral("Finalidade"), QStringLiteral("FINALIDADE_DOC"),
                                    finalidades, codigos, 260, 40, 240, 200);
        // Offers the first purpose alone and lies over the other group; both write FINALIDADE_DOC.
        // AdrockRadioGroup2Click shows one of them at a time.
        AdrockRadioGroup4 = mdGrupo(d, QStringLiteral("AdrockRadioGroup4"), QStringLiteral("Finalidade"), QStringLiteral("FINALIDADE_DOC"),
                                    {finalidades.value(0)}, {codigos.value(0)}, 260, 40, 240, 60);
        AdrockRadioGroup4->SetVisible(false);
        AdrockDBRadioGroup1 = mdGrupo(d, QStringLiteral("AdrockDBRadioGroup1"), QStringLiteral("Tipo de Conta"), QStringLiteral("TIPO_CONTA"),
                                      {QStringLiteral("Conta Corrente Individual"), QStringLiteral("Conta Poupança Individual"),
                                       QStringLiteral("Cota Depósito judicial/Dep. consignação Individual"),
                                       QStringLiteral("Conta Corrente Conjunta"), QStringLiteral("Conta Poupança Conjunta")},
                                      {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("11"), QStringLiteral("12")},
                                      510, 40, 224, 150);
        auto* hora = new ui::TLabel(d, QStringLiteral("Label2"));
        hora->SetBounds(8, 112, 0, 13);
        hora->SetCaption(QStringLiteral("Hora Consulta Saldo"));
        AdrockDBDateTimeEdit4 = mdCampo<ui::TDBEdit>(d, QStringLiteral("AdrockDBDateTimeEdit4"), QStringLiteral("HORA_CONSULTA_SALDO"), 130, 110, 60);
        // Clicking the kind swaps the purpose groups; leaving it fills a missing purpose and moves
        // on.
        AdrockRadioGroup2->OnClick = [this](ui::TObject*) { AdrockRadioGroup2Click(); };
        AdrockRadioGroup2->OnExit = [this](ui::TObject*) {
            if (!EmEdicaoOuInsercao()) return;
            if (Campo("FINALIDADE_DOC").IsNull()) Campo("FINALIDADE_DOC").SetAsString(QStringLiteral("1"));
            // The focus goes to whichever purpose group is visible, because the hidden one cannot
            // take it.
            ui::TControl* proximo = AdrockRadioGroup3->Visible() ? static_cast<ui::TControl*>(AdrockRadioGroup3) : AdrockRadioGroup4;
            if (proximo->CanFocus()) proximo->SetFocus();
        };
        AdrockRadioGroup3->OnExit = [this](ui::TObject*) {
            if (!EmEdicaoOuInsercao()) return;
            const QString conta = Campo("TIPO_CONTA").AsString();
            // TIPO_CONTA is shared with HSBC's page, which stores one digit, while this group
            // knows two-digit codes. A null, "1" or "2" therefore becomes "01", and the focus
            // stays there so the user can correct it.
            if (Campo("TIPO_CONTA").IsNull() || conta == QLatin1String("1") || conta == QLatin1String("2")) {
                Campo("TIPO_CONTA").SetAsString(QStringLiteral("01"));
                if (AdrockDBRadioGroup1->CanFocus()) AdrockDBRadioGroup1->SetFocus();
            }
        };
        AdrockDBDateTimeEdit4->OnExit = [this](ui::TObject*) {
            if (!EmEdicaoOuInsercao()) return;
            const QString livre = Campo("CAMPO_LIVRE").AsString();
            // CAMPO_LIVRE also holds a boleto's free field. Anything other than the letters C and
            // D is not a transfer kind and is replaced by C.
            if (livre != QLatin1String("C") && livre != QLatin1String("D")) Campo("CAMPO_LIVRE").SetAsString(QStringLiteral("C"));
            if (AdrockRadioGroup2->CanFocus()) AdrockRadioGroup2->SetFocus();
        };
    }
    {
        // HSBC's credit page: the payment's purpose.
        mdGrupo(TabSheet1->ClientWidget(), QStringLiteral("AdrockDBRadioGroup12"), QStringLiteral("Finalidade"), QStringLiteral("FINALIDADE_DOC"),
                cxDBRG_tipo_do_pagamento->Items(), cxDBRG_tipo_do_pagamento->Values(), 490, 8, 240, 200);
    }
    // Pagfor's third-party boleto and HSBC's liquidation share the bank code 237/399.
    gradeBoleto(TabSheet_terceiro->ClientWidget(), 237, QStringLiteral("rg_Linha_Barra"), QStringLiteral("DBCtrlGrid1"));
    // Registers HSBC's radio and code field under names of their own, so that each boleto page has
    // its own code entry although they share Q_Grid.
    gradeBoleto(TabSheet2->ClientWidget(), 399, QStringLiteral("rgTipoLayoutHSBC"), QStringLiteral("DBCtrlGrid2"));
    // An in-memory dataset of caption, value and column name, shared by the grids of all boleto
    // pages. MontaGradeBoleto rebuilds it for the page in use.
    Q_Grid.Name = QStringLiteral("Q_Grid");
    Q_Grid.AddFieldDef(QStringLiteral("DESCRICAO_CAMPO"), db::FieldType::String, 100);
    Q_Grid.AddFieldDef(QStringLiteral("VALOR_CAMPO"), db::FieldType::String, 100);
    Q_Grid.AddFieldDef(QStringLiteral("NOME_CAMPO"), db::FieldType::String, 60);
    // The grid takes no rows but the layout's.
    Q_Grid.BeforeInsert = [this](db::DataSet&) {
        // While the layout is being loaded the flag is set and rows may be appended; at other
        // times a user moving past the last row cannot create one.
        if (!montandoGrade_) db::Abort();
    };
    // Before a move the row being left is copied into the record, so a value typed there is not
    // lost. The copy does nothing while the grid is being built.
    Q_Grid.BeforeScroll = [this](db::DataSet&) { SetaValorCampoBoleto(false); };
    Q_Grid.AfterScroll = [this](db::DataSet&) { SetaValorCampoBoleto(false); };

    // Runs after the bank tabs are complete, because the pages are found by name.
    for (const TMembroArrecadacao& m : MembrosArrecadacao()) paginaArrecadacao(m);
    {
        // Sofisa's and Sicoob's credit pages choose their clearing house as Banrisul's does,
        // without its PIX item.
        const struct {
            const char* pagina;
            const char* nome;
            ui::TDBRadioGroup** grupo;
        } camaras[] = {{"tabSofisaContaCorrente", "rgpSofisaCamaraCompensacao", &rgpSofisaCamaraCompensacao},
                       {"TbSCreditoCCSicoob", "cxDBRadioGroup28", &cxDBRadioGroup28}};
        // The first two items of Banrisul's group are DOC with "700" and TED with "018". Copying
        // keeps the codes equal, and requires that group to have been built.
        for (const auto& c : camaras) {
            auto* pagina = dynamic_cast<ui::TTabSheet*>(FindComponent(QString::fromLatin1(c.pagina)));
            *c.grupo = mdGrupo(pagina->ClientWidget(), QString::fromLatin1(c.nome), QStringLiteral("Câmara de Compensação"),
                               QStringLiteral("CODIGO_COMPENSACAO"), rgpBanrisulCamaraCompensacao->Items().mid(0, 2),
                               rgpBanrisulCamaraCompensacao->Values().mid(0, 2), 540, 4, 190, 64);
        }
    }
    {
        // The supplier's bank on Sofisa's and Sicoob's credit pages, Pagfor's DOC and DDA pages.
        const struct {
            const char* pagina;
            const char* campo;
            const char* busca;
        } bancosCredito[] = {
            {"tabSofisaContaCorrente", "edtSofisaBancoFornecedor", "btnSofisaBancoFornecedor"},
            {"TbSCreditoCCSicoob", "DBEdit156", "SpeedButton29"},
            {"TabSheet_doc", "DBEdit26", "SpeedButton3"},
        };
        // Adds the bank line to pages that were built without one. Exit, search and F3 are
        // attached later by LigaBancosCredito, through the names in the table.
        for (const auto& b : bancosCredito) {
            auto* pagina = dynamic_cast<ui::TTabSheet*>(FindComponent(QString::fromLatin1(b.pagina)));
            if (pagina == nullptr) continue;
            mdRotulo(pagina->ClientWidget(), QStringLiteral("Banco do Fornecedor"), 8, 10);
            // Entered in the list of fields that become read-only for a title with its own
            // favoured party.
            camposFavorecido_ << mdCampo<ui::TDBEdit>(pagina->ClientWidget(), QString::fromLatin1(b.campo), QStringLiteral("CODIGO_BANCO_FORNECEDOR"),
                                                      130, 8, 50);
            auto* busca = mdBotao(pagina->ClientWidget(), QString::fromLatin1(b.busca), QStringLiteral("..."), 182, 7);
            // Of these searches only Sicoob's is closed by a title's own favoured party.
            if (QLatin1String(b.busca) == QLatin1String("SpeedButton29")) buscasBancoFavorecido_ << busca;
            forms::CriaDBTexto(pagina->ClientWidget(), QStringLiteral("dbtBancoCredito") + QString::fromLatin1(b.campo), QStringLiteral("BANCO_CREDITO"),
                               210, 11, 260);
        }
        // Makes room for the bank line, which takes the position the panel had before.
        Panel14->SetTop(36);
        QWidget* dda = TabDDA->ClientWidget();
        mdRotulo(dda, QStringLiteral("Banco do Fornecedor"), 8, 10);
        camposFavorecido_ << mdCampo<ui::TDBEdit>(dda, QStringLiteral("DBEdit115"), QStringLiteral("CODIGO_BANCO_FORNECEDOR"), 130, 8, 50);
        mdBotao(dda, QStringLiteral("SpeedButton4"), QStringLiteral("..."), 182, 7);
        forms::CriaDBTexto(dda, QStringLiteral("dbtBancoCreditoDDA"), QStringLiteral("BANCO_CREDITO"), 210, 11, 260);
        // The tracked boleto's account and document types take Pagfor's own codes.
        cxDBRadioGroup10 = mdGrupo(dda, QStringLiteral("cxDBRadioGroup10"), QStringLiteral("Tipo de Conta"), QStringLiteral("TIPO_CONTA"),
                                   AdrockDBRadioGroup1->Items(), AdrockDBRadioGroup1->Values(), 4, 132, 330, 150);
        // Found by name because no member keeps it. It was created on the Pagfor credit page,
        // which therefore has to come earlier.
        auto* documentoCc = dynamic_cast<ui::TDBRadioGroup*>(FindComponent(QStringLiteral("AdrockRadioGroup5")));
        cxDBRadioGroup18 = mdGrupo(dda, QStringLiteral("cxDBRadioGroup18"), QStringLiteral("Tipo de Documento"), QStringLiteral("TIPO_DOCUMENTO"),
                                   documentoCc->Items(), documentoCc->Values(), 344, 132, 240, 150);
        cxDBRadioGroup10->OnExit = [this](ui::TObject*) { cxDBRadioGroup10Exit(); };
    }
    // Both calls look their fields and buttons up by name, so they belong after the last page has
    // been built.
    LigaBancosCredito();
    LigaCodigosPagamento();
    // This field was created by buscasBoleto for HSBC's boleto page under a name from the table of
    // searches, so the member is filled afterwards.
    DBEdit13 = dynamic_cast<ui::TDBEdit*>(FindComponent(QStringLiteral("DBEdit13")));

    // The exit reads the bank's layout and switches the tabs. The button next to it opens the
    // search for banks that take electronic payment files.
    DBEdit2->OnExit = [this](ui::TObject* s) { DBEdit2Exit(s); };
    DBEdit2->OnKeyDown = [this](ui::TObject*, int& Key, ui::TShiftState) {
        if (Key == ui::VK_F3) SpeedButton6->Click();
    };
    SpeedButton6->OnClick = [this](ui::TObject* s) { SpeedButton6Click(s); };
    SpeedButton7->OnClick = [this](ui::TObject* s) { SpeedButton7Click(s); };
    // The handler asks for confirmation, then writes either the PIX key or the bank account into
    // the supplier's registry.
    B_AtualizaCadForn->OnClick = [this](ui::TObject* s) { B_AtualizaCadFornClick(s); };
}

// A boleto page: the barcode type, the code field with its layout radio and clear
// button, and the field grid of the type's layout. Sofisa, Banrisul and Sicoob also
// carry the supplier's bank, which must be known before a code is taken.
void TF_Titulo_Pagar_Detalhe_Modalidade::gradeBoleto(QWidget* pai, int, const QString& radio, const QString& grade) {
    // The radio's name identifies the member that describes this page. If there is none, just the
    // radio itself is built.
    const auto membro = std::find_if(MembrosBoleto().begin(), MembrosBoleto().end(), [&](const TMembroBoleto& m) { return m.radio == radio; });
    auto* r = new ui::TRadioGroup(pai, radio);
    r->SetBounds(8, 34, 300, 40);
    r->SetCaption(QStringLiteral(" Tipo Lay-Out "));
    r->SetItems({QStringLiteral("Código de Barra"), QStringLiteral("Linha Digitável")});
    r->SetColumns(2);
    // Position 0 is the barcode and 1 the typeable line. The same number is compared with TIPO in
    // the layout query, so the order of the items carries meaning.
    r->SetItemIndex(0);
    r->OnClick = [this](ui::TObject*) { MontaGradeBoleto(); };
    // Stored by name so that other methods can ask a page's layout without a member for each
    // radio.
    radiosLeiaute_[radio] = r;
    if (membro == MembrosBoleto().end()) return;
    // Copied because the handlers created below capture it by value and run long after this method
    // has returned.
    const TMembroBoleto m = *membro;
    buscasBoleto(pai, m);
    // The label before the code names the layout chosen.
    static const std::pair<const char*, const char*> rotulos[] = {
        {"rgTipoLayoutHSBC", "Label20"},       {"rgTipoLayoutBB", "lblCodBarBB"},         {"rgTipoLayoutReal", "lblCodBarReal"},
        {"rgTipoLayoutUnb", "lblCodBarUnb"},   {"rgTipoLayoutCtb", "lblCodBarCtb"},       {"rgTipoLayoutItau", "lblCodBarItau"},
        {"rgTipoLayoutBradesco", "Label230"},  {"rgTipoLayoutSantander", "lblCodBarSantander"}, {"RdGTipoLayoutSicoob", "Label296"},
        {"rgpSofisaTipoLayout", "lblSofisaCodBarras"}, {"rgpBanrisulTipoLayout", "lblBanrisulCodBarras"}, {"rg_Linha_Barra", "lblCodBarPagfor"},
    };
    // The label's name is taken from the table by radio name; without an entry the label is
    // created with an empty name.
    QString nomeRotulo;
    for (const auto& [radioDoRotulo, nome] : rotulos)
        if (m.radio == QLatin1String(radioDoRotulo)) nomeRotulo = QString::fromLatin1(nome);
    auto* rotuloCodigo = new ui::TLabel(pai, nomeRotulo);
    rotuloCodigo->SetBounds(8, 86, 0, 13);
    rotuloCodigo->SetCaption(QStringLiteral("Código de Barra"));
    // Replaces the handler set above, now that the label exists: the caption follows the layout
    // and the grid is rebuilt, since each layout may list other fields.
    r->OnClick = [this, r, rotuloCodigo](ui::TObject*) {
        rotuloCodigo->SetCaption(r->Items().value(r->ItemIndex(), QStringLiteral("Código de Barra")));
        MontaGradeBoleto();
    };
    auto* codigo = new ui::TEdit(pai, m.campo);
    codigo->SetBounds(130, 84, 360, 21);
    // 47 is the length of a boleto's typeable line; the barcode has 44 digits and fits as well.
    codigo->SetMaxLength(47);
    codigo->SetColor(ui::clInfoBk);
    // The code field is a plain edit that is not bound to the record. Leaving it or pressing Enter
    // is what carries its content into the columns.
    codigo->OnExit = [this, m](ui::TObject*) { CodigoBoletoExit(m); };
    codigo->OnKeyDown = [this, m](ui::TObject*, int& Key, ui::TShiftState) { CodigoBoletoKeyDown(m, Key); };
    {
        // The first eight boleto tabs and Sicoob's have lamps and handlers of their own name.
        using Tratador = void (TF_Titulo_Pagar_Detalhe_Modalidade::*)(ui::TObject*, bool);
        using T = TF_Titulo_Pagar_Detalhe_Modalidade;
        // Ties a code field to its lamp's name, the member that keeps the lamp and the method
        // called on a change. Pointers to methods are used so that one loop can connect them all.
        const struct {
            const char* campo;
            const char* nome;
            ui::TComLed** membro;
            Tratador tratador;
        } lampadas[] = {
            {"ed_Codigo_Barra", "ComLed1", &ComLed1, &T::ComLed1Change},
            {"edtCodBarHSBC", "ComLed2", &ComLed2, &T::ComLed2Change},
            {"edtCodBarBB", "ComLed3", &ComLed3, &T::ComLed3Change},
            {"edtCodBarReal", "ComLed4", &ComLed4, &T::ComLed4Change},
            {"edtCodBarUnb", "ComLed5", &ComLed5, &T::ComLed5Change},
            {"edtCodBarCtb", "ComLed6", &ComLed6, &T::ComLed6Change},
            {"edtCodBarItau", "ComLed7", &ComLed7, &T::ComLed7Change},
            {"edtCodBarSantander", "ComLed8", &ComLed8, &T::ComLed8Change},
            {"EdtCodBarraSicoob", "ComLedSicoob", &ComLedSicoob, &T::ComLedSicoobChange},
        };
        // The Pagfor lamp starts with the caption for a reader that is off.
        const bool pagfor = m.radio == QLatin1String("rg_Linha_Barra");
        // Stays false for the pages not listed above, which then get a lamp named after their code
        // field.
        bool proprio = false;
        for (const auto& l : lampadas) {
            if (m.campo != QLatin1String(l.campo)) continue;
            *l.membro = ledLeitor(pai, QString::fromLatin1(l.nome), m.campo, 540, 88, pagfor);
            (*l.membro)->OnChange = [this, t = l.tratador](ui::TObject* s, bool v) { (this->*t)(s, v); };
            proprio = true;
        }
        if (!proprio) ledLeitor(pai, QStringLiteral("ComLed") + m.campo, m.campo, 540, 88, pagfor);
    }
    auto* limpa = mdBotao(pai, m.limpa, QStringLiteral("X"), 494, 83);
    limpa->SetHint(QStringLiteral("Limpar"));
    // Empties the entry and returns the focus to it. The columns already split into the record and
    // the grid are not changed.
    limpa->OnClick = [codigo](ui::TObject*) {
        codigo->SetText({});
        if (codigo->CanFocus()) codigo->SetFocus();
    };
    // Pagfor has a second label that names the layout, so its click handler is replaced once more.
    if (m.radio == QLatin1String("rg_Linha_Barra")) {
        auto* rotulo = new ui::TLabel(pai, QStringLiteral("lb_Linha_Barra"));
        rotulo->SetBounds(320, 52, 0, 13);
        rotulo->SetCaption(QStringLiteral("Código de Barra"));
        // With a supplier bank the bank's exit is run instead, which ends in TipoBoletoExit and
        // rebuilds the grid there, so calling both would do the work twice.
        r->OnClick = [this, r, rotulo, rotuloCodigo, m](ui::TObject*) {
            rotulo->SetCaption(r->Items().value(r->ItemIndex()));
            rotuloCodigo->SetCaption(r->Items().value(r->ItemIndex(), QStringLiteral("Código de Barra")));
            // With a supplier bank its exit refreshes name, type and grid.
            if (MainTable == nullptr || !Registro().Active() || Campo("CODIGO_BANCO_FORNECEDOR").IsNull())
                MontaGradeBoleto();
            else
                BancoBoletoExit(m);
        };
    }
    // Repeats one panel for each row of Q_Grid, with five rows in view. Its controls are connected
    // to DS_Grid here and LigaFonte leaves them alone.
    auto* g = new forms::TDBCtrlGrid(pai, grade);
    g->SetBounds(8, 112, 520, 250);
    g->SetRowCount(5);
    g->SetDataSource(&DS_Grid);
    QWidget* painel = g->Panel()->ClientWidget();
    // The caption is a read-only edit: the grid repeats the edits' texts on every row.
    auto* descricao = new ui::TDBEdit(painel, grade + QStringLiteral("Descricao"));
    descricao->SetBounds(4, 3, 240, 21);
    descricao->SetReadOnly(true);
    // Tab skips the caption and goes from value to value.
    descricao->SetTabStop(false);
    descricao->SetColor(ui::clBtnFace);
    descricao->SetDataField(QStringLiteral("DESCRICAO_CAMPO"));
    descricao->SetDataSource(&DS_Grid);
    auto* valor = new ui::TDBEdit(painel, m.valorGrade);
    valor->SetBounds(250, 3, 250, 21);
    valor->SetDataField(QStringLiteral("VALOR_CAMPO"));
    valor->SetDataSource(&DS_Grid);
    // Copies the value on leaving the field, so the last edited row reaches the record even when
    // the user does not move to another row.
    valor->OnExit = [this](ui::TObject*) { SetaValorCampoBoleto(false); };
}

// The layout radio of the paying bank's boleto member.
ui::TRadioGroup* TF_Titulo_Pagar_Detalhe_Modalidade::RadioLeiaute(int banco) const {
    // The bank alone is not enough: 237 has one member for each layout, so leiaute_pagfor takes
    // part in the choice. A bank without a boleto page gives null.
    const std::optional<TMembroBoleto> m = MembroBoleto(banco, leiaute_pagfor);
    return m ? radiosLeiaute_.value(m->radio, nullptr) : nullptr;
}

ui::TEdit* TF_Titulo_Pagar_Detalhe_Modalidade::CampoCodigo(const TMembroBoleto& m) const {
    // Gives null when no such control exists; callers that go through all members, such as
    // FormShow, test for it.
    return dynamic_cast<ui::TEdit*>(FindComponent(m.campo));
}

// Leaving a member's code field: the supplier's bank first where the tab has one, then
// the check of the member's validated modalities, Santander's copy of the barcode, and
// with the typeable-line layout the split.
void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoBoletoExit(const TMembroBoleto& m) {
    // The exit can also run while the window has no open record, and then there is nothing to
    // check or fill.
    if (MainTable == nullptr || !Registro().Active()) return;
    ui::TEdit* campo = CampoCodigo(m);
    const QString codigo = campo->Text();
    if (!m.bancoFornecedor.isEmpty()) {
        auto* banco = dynamic_cast<ui::TDBEdit*>(FindComponent(m.bancoFornecedor));
        // The bank is demanded once a code has been entered. With an empty code the user may leave
        // the field, for instance to go and fill in the bank.
        if (banco != nullptr && banco->Text().trimmed().isEmpty() && !codigo.trimmed().isEmpty()) {
            ui::MessageBox(QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!"), QStringLiteral(".:: Advertência ::."),
                           ui::MB_OK | ui::MB_ICONWARNING);
            if (banco->CanFocus()) banco->SetFocus();
            db::Abort();
        }
    }
    ui::TRadioGroup* radio = radiosLeiaute_.value(m.radio);
    const int leiaute = radio != nullptr ? radio->ItemIndex() : 0;
    // The check applies to the modalities listed for this member and to a code that is not empty;
    // others pass on to the split unchecked.
    if (m.validadas.contains(Campo("MODALIDADE_PAGAMENTO").AsString()) && !codigo.isEmpty()) {
        if (const std::optional<QString> recusa = RecusaCodigoBoleto(codigo, leiaute)) {
            ui::MessageDlg(*recusa, ui::MsgDlgType::Error, ui::mbOK);
            if (campo->CanFocus()) campo->SetFocus();
            db::Abort();
        }
        // Whatever layout was typed, CODIGO_BARRA_BOLETO receives the barcode form: a typeable
        // line is converted first.
        if (m.santander && EmEdicaoOuInsercao())
            Campo("CODIGO_BARRA_BOLETO").SetAsString(leiaute == tlCodigoBarra ? codigo : LinhaDigitavelParaCodigoBarra(codigo));
    }
    if (leiaute == tlLinhaDigitavel) {
        // Imitates the Enter key, so leaving the field splits a typeable line without an extra key
        // press. The method takes the key by reference and needs a variable.
        int enter = ui::VK_RETURN;
        CodigoBoletoKeyDown(m, enter);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoBoletoKeyDown(const TMembroBoleto& m, int& Key) {
    // Both codes are accepted because the Enter key of the numeric keypad has its own code in Qt.
    if (Key != ui::VK_RETURN && Key != Qt::Key_Enter) return;
    // The rule decides whether Enter should split this member's code at its present content.
    if (EnterDivideCodigo(m, CampoCodigo(m)->Text())) SetarCodBarraBoleto();
}

// The member's code split into the record by the layout of the record's barcode type.
// Only columns of the record are written; the grid is rebuilt whatever happens.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto() {
    if (MainTable == nullptr || !Registro().Active()) return;
    // The member is derived from the record's bank and layout rather than from the field that
    // raised the event.
    const std::optional<TMembroBoleto> m = MembroBoleto(Campo("CODIGO_BANCO_MODALIDADE").AsInteger(), leiaute_pagfor);
    if (!m) return;
    const QString codigo = CampoCodigo(*m)->Text();
    // An empty entry and a single "!" do not count as a code and leave the columns untouched.
    if (codigo.isEmpty() || codigo == QLatin1String("!")) return;
    ui::TRadioGroup* radio = radiosLeiaute_.value(m->radio);
    db::Query leiaute(db::Data_Base());
    // The rows say which piece of the code goes into which column, by position and length. Null
    // and 0 count as the same type on both sides of the comparison, so a record without a type
    // uses the rows without one.
    leiaute.SQL = {
        QStringLiteral("SELECT /*PRG #6018 */ ORDEM, NOME_CAMPO, DESCRICAO, POSICAO, TAMANHO FROM ORBEX_FIN.V_CONFIG_BOLETO"),
        QStringLiteral(" WHERE COALESCE(ID_TIPO_CODBAR, 0) = COALESCE(CAST(:tipo AS NUMERIC), 0) AND TIPO = :layout ORDER BY ORDEM"),
    };
    leiaute.ParamByName(QStringLiteral("tipo")).SetAsString(Campo("ID_TIPO_CODBAR").AsString());
    // The position of the radio is the layout kind; with no radio the barcode layout is assumed.
    leiaute.ParamByName(QStringLiteral("layout")).SetAsInteger(radio != nullptr ? radio->ItemIndex() : 0);
    leiaute.Open();
    forms::ExecutaEDepois(
        [&] {
            // The rows are copied into plain structures, because the split is done by a function
            // that knows nothing of datasets.
            std::vector<TLinhaLeiauteBoleto> linhas;
            for (leiaute.First(); !leiaute.Eof(); leiaute.Next())
                linhas.push_back({int(leiaute.FieldByName(QStringLiteral("ORDEM")).AsInteger()),
                                  leiaute.FieldByName(QStringLiteral("NOME_CAMPO")).AsString(),
                                  leiaute.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                                  int(leiaute.FieldByName(QStringLiteral("POSICAO")).AsInteger()),
                                  int(leiaute.FieldByName(QStringLiteral("TAMANHO")).AsInteger())});
            // Leaves the inner function, so the columns stay as they are but the grid is still
            // rebuilt by the second one.
            if (linhas.empty()) return;
            // Holds the columns that are both permitted and present in the open record, each with
            // its type. A layout row cannot write to anything outside this list.
            std::vector<TColunaModalidade> colunas;
            for (const QString& nome : payables::ColunasModalidade()) {
                const db::Field* f = Registro().FindField(nome);
                if (f == nullptr) continue;
                colunas.push_back({nome, f->DataType() == db::FieldType::Float     ? TTipoColunaBoleto::PontoFlutuante
                                         : f->DataType() == db::FieldType::Integer ? TTipoColunaBoleto::Inteiro
                                                                                   : TTipoColunaBoleto::Texto});
            }
            // The code is split completely before the first column is written. A refused code
            // therefore ends with a message and leaves the record unchanged.
            std::vector<TValorCampoBoleto> valores;
            try {
                valores = DivideCodigoBoleto(codigo, linhas, colunas);
            } catch (const ECodigoRecusado& e) {
                ui::MessageDlg(e.Mensagem(), ui::MsgDlgType::Error, ui::mbOK);
                db::Abort();
            }
            // Comes after the split so that a refused code does not put a displayed row into edit.
            if (!EmEdicaoOuInsercao()) Registro().Edit();
            for (const TValorCampoBoleto& v : valores) {
                db::Field& f = Registro().FieldByName(v.NOME_CAMPO);
                // A piece without a value clears its column, so nothing remains from a code
                // entered before.
                if (v.Valor.isNull())
                    f.Clear();
                else
                    f.SetValue(v.Valor);
            }
        },
        [&] { MontaGradeBoleto(); });
}

// Grid values back into the record: the current row, or every row before a post. Only
// the record's own columns take a value.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos) {
    // The flag keeps the copy from running while the grid is being filled or walked through;
    // without it the scroll events would write half-built rows or call it again for each step.
    if (montandoGrade_ || !EmEdicaoOuInsercao() || !Q_Grid.Active() || Q_Grid.IsEmpty()) return;
    auto copia = [this] {
        const QString nome = Q_Grid.FieldByName(QStringLiteral("NOME_CAMPO")).AsString().trimmed().toUpper();
        // The column name comes from configuration data, so it is checked against the list of
        // permitted columns before it is used to find a field.
        if (nome.isEmpty() || !payables::ColunasModalidade().contains(nome)) return;
        db::Field* f = Registro().FindField(nome);
        if (f == nullptr) return;
        const QString valor = Q_Grid.FieldByName(QStringLiteral("VALOR_CAMPO")).AsString().trimmed();
        // A blank value empties the column, whatever its type.
        if (valor.isEmpty()) {
            f->Clear();
        } else if (f->DataType() == db::FieldType::Float) {
            // Text that is not a number raises an error that quotes the text, so a typing mistake
            // does not end up as 0.
            const std::optional<double> numero = db::StrToFloat(valor);
            if (!numero) throw EConvertError(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(valor));
            f->SetAsFloat(*numero);
        } else if (f->DataType() == db::FieldType::Integer) {
            bool ok = false;
            // Integer columns accept whole numbers alone: "12" is stored, "12,5" raises the error.
            const qlonglong numero = valor.toLongLong(&ok);
            if (!ok) throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(valor));
            f->SetValue(numero);
        } else {
            f->SetAsString(valor);
        }
    };
    if (!todosCampos) {
        copia();
        return;
    }
    // Moving through the rows would raise the scroll events and copy each row twice. The flag is
    // taken back even when a value is refused in the middle.
    montandoGrade_ = true;
    forms::ExecutaEDepois(
        [&] {
            for (Q_Grid.First(); !Q_Grid.Eof(); Q_Grid.Next()) copia();
        },
        [&] { montandoGrade_ = false; });
}

// The boleto's fields by the layout of the record's barcode type. The column a layout
// row names is read only when it is one of the record's columns; the values are data
// of the grid's rows, never text of a statement.
void TF_Titulo_Pagar_Detalhe_Modalidade::MontaGradeBoleto() {
    if (MainTable == nullptr || !Registro().Active()) return;
    ui::TRadioGroup* radio = RadioLeiaute(Campo("CODIGO_BANCO_MODALIDADE").AsInteger());
    // Without a radio or a barcode type there is no layout to show, and the grid is left as it
    // stands.
    if (radio == nullptr || Campo("ID_TIPO_CODBAR").AsString().trimmed().isEmpty()) return;
    db::Query leiaute(db::Data_Base());
    // A column may be put together from several pieces of the code. Grouping shows it once, at its
    // first piece: pieces with ORDEM 2 and 5 give one row sorted under 2.
    leiaute.SQL = {
        QStringLiteral("SELECT /*PRG #6018 */ DESCRICAO, NOME_CAMPO FROM ORBEX_FIN.V_CONFIG_BOLETO"),
        QStringLiteral(" WHERE COALESCE(ID_TIPO_CODBAR, 0) = :tipo AND TIPO = :layout"),
        QStringLiteral(" GROUP BY DESCRICAO, NOME_CAMPO ORDER BY MIN(ORDEM)"),
    };
    leiaute.ParamByName(QStringLiteral("tipo")).SetValue(Campo("ID_TIPO_CODBAR").Value());
    leiaute.ParamByName(QStringLiteral("layout")).SetAsInteger(radio->ItemIndex());
    leiaute.Open();
    // Read out completely before the grid is rebuilt, so the layout query is not needed while rows
    // are appended.
    QList<QPair<QString, QString>> pares;
    for (leiaute.First(); !leiaute.Eof(); leiaute.Next())
        pares << qMakePair(leiaute.FieldByName(QStringLiteral("DESCRICAO")).AsString(), leiaute.FieldByName(QStringLiteral("NOME_CAMPO")).AsString());
    // A type without layout rows leaves the grid closed, so it does not keep showing the fields of
    // the previous type.
    Q_Grid.Close();
    if (pares.isEmpty()) return;
    // Values are keyed by upper-case column name, since layout rows may be written in another
    // case. A float is shown without needless decimals: 150.00 becomes "150".
    QVariantMap valores;
    for (int i = 0; i < Registro().FieldCount(); ++i) {
        const db::Field& f = Registro().Fields(i);
        valores[f.FieldName().toUpper()] =
            f.DataType() == db::FieldType::Float && !f.IsNull() ? db::FormatFloat(QStringLiteral("0.##"), f.AsFloat()) : f.AsString();
    }
    QStringList ignorados;
    // Pairs each caption with the value of its column and collects in ignorados the names that are
    // not columns of the modality.
    const QList<payables::LinhaGrade> linhas = payables::MontaGrade(pares, valores, ignorados);
    // The definitions are cleared before being added again, because they remain from the
    // constructor or the previous run.
    Q_Grid.ClearFieldDefs();
    Q_Grid.AddFieldDef(QStringLiteral("DESCRICAO_CAMPO"), db::FieldType::String, 100);
    Q_Grid.AddFieldDef(QStringLiteral("VALOR_CAMPO"), db::FieldType::String, 100);
    Q_Grid.AddFieldDef(QStringLiteral("NOME_CAMPO"), db::FieldType::String, 60);
    Q_Grid.CreateDataSet();
    // Allows the appends past BeforeInsert and keeps the scroll events from writing these rows
    // back into the record.
    montandoGrade_ = true;
    forms::ExecutaEDepois(
        [&] {
            for (const payables::LinhaGrade& l : linhas) {
                Q_Grid.Append();
                Q_Grid.FieldByName(QStringLiteral("DESCRICAO_CAMPO")).SetAsString(l.descricao);
                Q_Grid.FieldByName(QStringLiteral("VALOR_CAMPO")).SetAsString(l.valor);
                Q_Grid.FieldByName(QStringLiteral("NOME_CAMPO")).SetAsString(l.nome);
                Q_Grid.Post();
            }
        },
        [&] { montandoGrade_ = false; });
    // Appending leaves the cursor on the last row; the user starts at the top.
    Q_Grid.First();
    // Told once per record, type and layout, though the grid is rebuilt on every run.
    const QString chave = Campo("ID_TITULO_PAGAR_MODALIDADE").AsString() + QLatin1Char('/') + Campo("ID_TIPO_CODBAR").AsString() +
                          QLatin1Char('/') + QString::number(radio->ItemIndex());
    if (!ignorados.isEmpty() && chave != avisoGrade_) {
        avisoGrade_ = chave;
        ui::MessageDlg(QStringLiteral("O leiaute do boleto nomeia campos que não pertencem à modalidade de pagamento e foram ignorados: ") +
                           ignorados.join(QStringLiteral(", ")),
                       ui::MsgDlgType::Warning, ui::mbOK);
    }
}

// The name matters more than the caption: page rules and FindComponent identify pages by it, while
// the caption may be changed at run time.
ui::TTabSheet* TF_Titulo_Pagar_Detalhe_Modalidade::aba(ui::TPageControl* pc, const QString& nome, const QString& caption) {
    auto* a = new ui::TTabSheet(pc, nome);
    a->SetCaption(caption);
    return a;
}

// The favoured party's account on a credit page: bank, agency and account, each named
// after the tab. Pagfor keeps the favoured party's name and document on its page; the
// other tabs show them in their favoured panel above the pages.
void TF_Titulo_Pagar_Detalhe_Modalidade::favorecido(QWidget* pai, const QString& sufixo, int top) {
    // Pagfor builds its bank line itself, so the line is added here for the other tabs only.
    const bool pagfor = sufixo == QLatin1String("Pagfor");
    if (!pagfor) {
        mdRotulo(pai, QStringLiteral("Banco"), 8, top + 2);
        // Banco do Brasil's is the oldest tab: its names carry no suffix.
        auto* banco = mdCampo<ui::TDBEdit>(pai, QStringLiteral("dbeCodBancoForn") + (sufixo == QLatin1String("BB") ? QString() : sufixo),
                                           QStringLiteral("CODIGO_BANCO_FORNECEDOR"), 130,
                                           top, 50);
        // On the other tabs the credit search ends in "1", as psqBancoReal1, and the boleto search
        // does not. For Bradesco it is the other way round, and the table of searches uses the
        // same spelling.
        auto* busca = mdBotao(pai, sufixo == QLatin1String("Bradesco") ? QStringLiteral("psqBancoBradesco")
                                                                       : QStringLiteral("psqBanco") + sufixo + QLatin1Char('1'),
                              QStringLiteral("..."), 182, top - 1);
        forms::CriaDBTexto(pai, QStringLiteral("dbtBancoForn") + sufixo, QStringLiteral("BANCO_CREDITO"), 210, top + 3, 260);
        // Listed so that FormShow can lock the search and the field for a title with its own
        // favoured party.
        buscasBancoFavorecido_ << busca;
        camposFavorecido_ << banco;
        // Starts a new row. With top 8 the bank is at 8 and the account at 36, which leaves 64
        // free for the value.
        top += 28;
    }
    // Captures top by reference, so the labels are placed on the row that is current at the time
    // of the call.
    auto rotulo = [&](const QString& nome, const QString& caption, int left) {
        auto* l = new ui::TLabel(pai, nome);
        l->SetBounds(left, top + 2, 0, 13);
        l->SetCaption(caption);
    };
    rotulo(QStringLiteral("lblAgForn") + sufixo, QStringLiteral("Agência"), 8);
    rotulo(QStringLiteral("lblDigAgForn") + sufixo, QStringLiteral("Dígito"), 200);
    // Branch, account and their check digits are separate columns; each field is named with the
    // tab's suffix.
    camposFavorecido_ << mdCampo<ui::TDBEdit>(pai, QStringLiteral("dbAgForn") + sufixo, QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"), 130,
                                              top, 60)
                      << mdCampo<ui::TDBEdit>(pai, QStringLiteral("dbDigAgForn") + sufixo, QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), 240,
                                              top, 24);
    rotulo(QStringLiteral("lblContaForn") + sufixo, QStringLiteral("Conta"), 290);
    rotulo(QStringLiteral("lblDigContaForn") + sufixo, QStringLiteral("Dígito"), 460);
    camposFavorecido_ << mdCampo<ui::TDBEdit>(pai, QStringLiteral("dbCcForn") + sufixo, QStringLiteral("CONTA_CORRENTE_FORNECEDOR"), 350,
                                              top, 100)
                      << mdCampo<ui::TDBEdit>(pai, QStringLiteral("dbDigCcForn") + sufixo, QStringLiteral("DIGITO_CONTA_FORNECEDOR"), 500,
                                              top, 24);
    if (!pagfor) return;
    top += 28;
    mdRotulo(pai, QStringLiteral("Favorecido"), 8, top + 2);
    // Leaving the name proposes the kind of person through FavorecidoNomeExit.
    auto* razao = mdCampo<ui::TDBEdit>(pai, QStringLiteral("DBEdit32"), QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), 130, top, 350);
    razao->OnExit = [this](ui::TObject*) { FavorecidoNomeExit(); };
    camposFavorecido_ << razao;
    top += 28;
    mdRotulo(pai, QStringLiteral("CNPJ/CPF"), 8, top + 2);
    camposFavorecido_ << mdCampo<ui::TDBEdit>(pai, QStringLiteral("dbCnpjCpfFavorecido") + sufixo, QStringLiteral("CNPJ_CPF_FAVORECIDO"),
                                              130, top, 150);
    auto* pessoa = mdGrupo(pai, QStringLiteral("rgTipoPessoa") + sufixo, QStringLiteral("Tipo Pessoa"),
                           QStringLiteral("TIPO_PESSOA_FAVORECIDO"), {QStringLiteral("Física"), QStringLiteral("Jurídica")},
                           {QStringLiteral("F"), QStringLiteral("J")}, 300, top - 6, 180, 40);  // under the name's field
    pessoa->SetColumns(2);
    // FormShow makes these groups read-only along with the fields, though they are not edits and
    // need a list of their own.
    gruposPessoa_ << pessoa;
}

ui::TPanel* TF_Titulo_Pagar_Detalhe_Modalidade::grupo(QWidget* pai, const QString& nome, int left, int top, int width, int height) {
    // A frameless, untitled container whose purpose is that several controls can be shown, hidden
    // or moved by one name.
    auto* p = new ui::TPanel(pai, nome);
    p->SetBounds(left, top, width, height);
    p->SetCaption({});
    p->SetBevelOuter(ui::bvNone);
    return p;
}

// The favoured party above a tab's pages: its name (pnlFavorecido + the tab's suffix)
// with its kind and document on a line of their own (pnlDadosFavorecido + suffix).
ui::TPanel* TF_Titulo_Pagar_Detalhe_Modalidade::painelFavorecido(QWidget* pai, const QString& sufixo, const QString& nomeFavorecido,
                                                                  const QString& nomeDados) {
    // An empty name stands for the usual pattern; Sofisa, Banrisul and Sicoob pass their own. The
    // outer panel is returned so that the caller can place it elsewhere.
    ui::TPanel* f = grupo(pai, nomeFavorecido.isEmpty() ? QStringLiteral("pnlFavorecido") + sufixo : nomeFavorecido, 4, 32,
                          744, 60);
    QWidget* c = f->ClientWidget();
    mdRotulo(c, QStringLiteral("Favorecido"), 4, 6);
    // The name field of two banks is named differently from the pattern of the others.
    const QString nomeRazao = sufixo == QLatin1String("Sofisa")     ? QStringLiteral("edtSofisaFavorecido")
                              : sufixo == QLatin1String("Banrisul") ? QStringLiteral("edtBanrisulFavorecido")
                                                                    : QStringLiteral("dbRazaoFavorecido") + sufixo;
    auto* razao = mdCampo<ui::TDBEdit>(c, nomeRazao, QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), 126, 2, 400);
    camposFavorecido_ << razao;
    // On these two tabs leaving the name also proposes the kind of person; on the others the field
    // has no exit.
    if (sufixo == QLatin1String("Sofisa") || sufixo == QLatin1String("Banrisul")) razao->OnExit = [this](ui::TObject*) { FavorecidoNomeExit(); };
    // A panel within the panel, so the document and kind can be hidden while the name remains.
    ui::TPanel* d = grupo(c, nomeDados.isEmpty() ? QStringLiteral("pnlDadosFavorecido") + sufixo : nomeDados, 0, 28, 740, 30);
    QWidget* dc = d->ClientWidget();
    mdRotulo(dc, QStringLiteral("CNPJ/CPF"), 4, 6);
    camposFavorecido_ << mdCampo<ui::TDBEdit>(dc, QStringLiteral("dbCnpjCpfFavorecido") + sufixo, QStringLiteral("CNPJ_CPF_FAVORECIDO"),
                                              126, 2, 150);
    auto* pessoa = mdGrupo(dc, QStringLiteral("rgTipoPessoa") + sufixo, {}, QStringLiteral("TIPO_PESSOA_FAVORECIDO"),
                           {QStringLiteral("Física"), QStringLiteral("Jurídica")}, {QStringLiteral("F"), QStringLiteral("J")}, 290, 0, 180, 28);
    pessoa->SetColumns(2);
    gruposPessoa_ << pessoa;
    return f;
}

// The tax page's field groups, two columns of panels named after the tab.
void TF_Titulo_Pagar_Detalhe_Modalidade::gruposTributo(ui::TTabSheet* tributo, payables::Escolhedor e, const QString& sufixo) {
    QWidget* t = tributo->ClientWidget();
    mdRotulo(t, QStringLiteral("Tipo Contribuinte / Identificação"), 8, 10);
    mdCampo<ui::TDBEdit>(t, QStringLiteral("dbTipoContribuinte") + sufixo, QStringLiteral("TIPO_CONTRIBUINTE"), 220, 8, 30);
    mdCampo<ui::TDBEdit>(t, QStringLiteral("dbIdContribuinte") + sufixo, QStringLiteral("ID_CONTRIBUINTE"), 254, 8, 150);
    mdRotulo(t, QStringLiteral("Código Receita (Tributo)"), 8, 38);
    // Unibanco's field differs in its prefix, and LigaCodigosPagamento looks for exactly this name
    // to attach the GPS search.
    mdCampo<ui::TDBEdit>(t, e == Escolhedor::Unibanco ? QStringLiteral("dbeCodReceitaUnb") : QStringLiteral("dbCodigoReceita") + sufixo,
                         QStringLiteral("CODIGO_RECEITA_TRIBUTO"), 220, 36, 80);
    mdRotulo(t, QStringLiteral("Valor"), 420, 10);
    mdCampo<ui::TDBEdit>(t, QStringLiteral("dbValorTributo") + sufixo, QStringLiteral("VALOR"), 500, 8, 110);
    // Santander, Real and Unibanco have a reference field that some codes disable.
    if (e == Escolhedor::Santander || e == Escolhedor::Real || e == Escolhedor::Unibanco) {
        // Real's reference label and field carry no suffix, while Santander's and Unibanco's do.
        const QString s = e == Escolhedor::Real ? QString() : sufixo;
        auto* l = new ui::TLabel(t, QStringLiteral("lblReferenciaTributo") + s);
        l->SetBounds(420, 38, 0, 13);
        l->SetCaption(QStringLiteral("Referência"));
        mdCampo<ui::TDBEdit>(t, QStringLiteral("dbeReferenciaTributo") + s, QStringLiteral("NUMERO_REFERENCIA_TRIBUTO"), 500, 36, 110);
    }
    // These two banks keep the reference in a panel of the right-hand column, together with the
    // fee and the payment code.
    const bool itauOuBradesco = e == Escolhedor::Itau || e == Escolhedor::BradescoCnab240;
    // One line of the form: the panel's name, its caption and the column of its field.
    struct Linha {
        QString grupo;
        QString rotulo;
        const char* coluna;
    };
    // Real's period panel again has no suffix; the name is kept in a variable because the loop
    // below recognises the period line by it.
    const QString dataExercicio = e == Escolhedor::Real ? QStringLiteral("pnlDataExercicio") : QStringLiteral("pnlDataExercicio") + sufixo;
    QList<Linha> esquerda = {
        {dataExercicio, QStringLiteral("Exercício"), "EXERCICIO"},
        {QStringLiteral("pnlParcelaTributo") + sufixo, QStringLiteral("Número da Parcela / Notificação"), "NUMERO_PARCELA_NOTIFICACAO"},
        {QStringLiteral("pnlReceitaTributo") + sufixo, QStringLiteral("Receita Bruta Acumulada"), "VALOR_RECEITA_BRUTA_ACUMULADA"},
        {QStringLiteral("pnlValorOutrasEntidades") + sufixo, QStringLiteral("Valor Outras Entidades"), "VALOR_OUTRAS_ENTIDADES"},
        {QStringLiteral("pnlIeTributo") + sufixo, QStringLiteral("Inscrição Estadual / Cód. Município / N° Declaração"), "INSCRICAO_ESTADUAL"},
        {QStringLiteral("pnlDividaAtivaTributo") + sufixo, QStringLiteral("Código Dívida Ativa / N° Etiqueta"), "CODIGO_DIVIDA_ATIVA"},
    };
    QList<Linha> direita = {{QStringLiteral("pnlTipoServicoTributo") + sufixo, QStringLiteral("Tipo do Serviço"), "FINALIDADE_DOC"}};
    if (itauOuBradesco) {
        direita << Linha{QStringLiteral("pnlNumReferencia") + sufixo, QStringLiteral("Número Referência"), "NUMERO_REFERENCIA_TRIBUTO"}
                << Linha{QStringLiteral("pnlHonorario") + sufixo, QStringLiteral("Valor Honorário"), "VALOR_HONORARIO"};
    }
    // Six lines at intervals of 30, from 66 to 216. Each is a panel of its own so that a tax can
    // show just the lines it needs.
    int top = 66;
    for (const Linha& l : esquerda) {
        ui::TPanel* g = grupo(t, l.grupo, 4, top, 360, 28);
        auto* rotulo = new ui::TLabel(g->ClientWidget(), l.grupo == dataExercicio ? (e == Escolhedor::Real ? QStringLiteral("lblExercicio")
                                                                                                          : QStringLiteral("lblExercicio") + sufixo)
                                                                                 : QString());
        rotulo->SetBounds(4, 6, 0, 13);
        rotulo->SetCaption(l.rotulo);
        // Field names derive from the panel by replacing the prefix: pnlParcelaTributoItau holds
        // dbParcelaTributoItau. The period field is the exception.
        mdCampo<ui::TDBEdit>(g->ClientWidget(), (l.grupo == dataExercicio ? QStringLiteral("dbExercicio") : QStringLiteral("db") + l.grupo.mid(3)),
                             QString::fromLatin1(l.coluna), 216, 2, 130);
        // Lets the caption change with the tax, since the column holds a month, a year or a date
        // depending on the payment.
        if (l.grupo == dataExercicio) exercicios_[tributo] = rotulo;
        top += 30;
    }
    // The second column starts again at the top. For Itaú it has three lines, at 66, 96 and 126,
    // so the payment code follows at 156 and the FGTS panel at 186.
    top = 66;
    for (const Linha& l : direita) {
        ui::TPanel* g = grupo(t, l.grupo, 370, top, 360, 28);
        mdRotulo(g->ClientWidget(), l.rotulo, 4, 6);
        mdCampo<ui::TDBEdit>(g->ClientWidget(), QStringLiteral("db") + l.grupo.mid(3), QString::fromLatin1(l.coluna), 216, 2, 130);
        top += 30;
    }
    if (itauOuBradesco) {
        // Again the two names differ in form: Itaú's has no suffix, Bradesco's has one.
        ui::TPanel* g = grupo(t, e == Escolhedor::Itau ? QStringLiteral("pnlCodigoPagamento") : QStringLiteral("pnlCodigoPagamentoBradesco"), 370,
                              top, 360, 28);
        mdRotulo(g->ClientWidget(), QStringLiteral("Código Pagamento"), 4, 6);
        mdCampo<ui::TDBEdit>(g->ClientWidget(), QStringLiteral("dbtCodigoPagamento") + sufixo, QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"), 120,
                             2, 60);
        // Exit, search and F3 of this code are attached by LigaCodigosPagamento through the names
        // given here.
        mdBotao(g->ClientWidget(), QStringLiteral("psqCodigoPagamento") + sufixo, QStringLiteral("..."), 182, 1);
        forms::CriaDBTexto(g->ClientWidget(), QStringLiteral("dbtDescricaoPagamento") + sufixo, QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"),
                           208, 6, 150);
        top += 30;
    }
    if (e == Escolhedor::Unibanco) {
        ui::TPanel* g = grupo(t, QStringLiteral("pnlTipoDocumentoTribUnb"), 370, top, 330, 28);
        mdRotulo(g->ClientWidget(), QStringLiteral("Tipo Documento (GPS)"), 4, 6);
        mdCampo<ui::TDBEdit>(g->ClientWidget(), QStringLiteral("dbeTipoDocUnb"), QStringLiteral("TIPO_DOCUMENTO"), 216, 2, 40);
        mdBotao(g->ClientWidget(), QStringLiteral("psqTipoDocUnb"), QStringLiteral("..."), 260, 1);
        // Belongs to the revenue code in the upper part of the page, not to the panel, and
        // therefore has the page as its parent.
        mdBotao(t, QStringLiteral("psqCodPagGPSUnb"), QStringLiteral("..."), 302, 35);
        top += 30;
    }
    // Takes the next free place in the right-hand column, which depends on how many lines the bank
    // has above it.
    ui::TPanel* fgts = grupo(t, QStringLiteral("pnlFGTS") + sufixo, 370, top, 360, 88);
    QWidget* fc = fgts->ClientWidget();
    mdRotulo(fc, QStringLiteral("Identificação FGTS"), 4, 6);
    mdCampo<ui::TDBEdit>(fc, QStringLiteral("dbIdFgts") + sufixo, QStringLiteral("ID_FGTS"), 216, 2, 130);
    mdRotulo(fc, QStringLiteral("Lacre Conectividade Social"), 4, 34);
    mdCampo<ui::TDBEdit>(fc, QStringLiteral("dbLacreFgts") + sufixo, QStringLiteral("NUMERO_LACRE_CONECT_SOCIAL"), 216, 30, 100);
    mdCampo<ui::TDBEdit>(fc, QStringLiteral("dbDigitoLacreFgts") + sufixo, QStringLiteral("DIGITO_LACRE_CONECT_SOCIAL"), 320, 30, 26);
}

// The groups of the credit and boleto pages that some codes show, hide or restrict.
void TF_Titulo_Pagar_Detalhe_Modalidade::gruposCredito(ui::TTabSheet* credito, ui::TTabSheet* boleto, payables::Escolhedor e) {
    // Both pages are handled together, because the purposes offered for credits and for boletos
    // differ per bank but write the same column.
    QWidget* c = credito->ClientWidget();
    QWidget* b = boleto->ClientWidget();
    const QStringList servicos = {QStringLiteral("Pagamento Fornecedor"), QStringLiteral("Pagamento de Salários"),
                                  QStringLiteral("Pagamentos Diversos")};
    const QStringList codigosServicos = {QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("98")};
    // Taxes come last on purpose of the code below: banks that do not pay them by boleto take the
    // first two entries of both lists.
    const QStringList servicosDup = {QStringLiteral("Pagamento Fornecedor"), QStringLiteral("Pagamentos Diversos"),
                                     QStringLiteral("Tributos")};
    const QStringList codigosDup = {QStringLiteral("20"), QStringLiteral("98"), QStringLiteral("22")};
    const QString titulo = QStringLiteral("Tipo do Serviço / Tipo do Pagamento");
    // The boleto page's purpose group is the same for each bank except for its name and items, and
    // it lies to the right of the field grid.
    auto dup = [&](const QString& nome, const QStringList& itens, const QStringList& valores) {
        mdGrupo(b, nome, titulo, QStringLiteral("FINALIDADE_DOC"), itens, valores, 540, 120, 200, 110);
    };
    switch (e) {
    case Escolhedor::Brasil: {
        ui::TPanel* g = grupo(c, QStringLiteral("pnlTipoServPagBB"), 4, 96, 360, 110);
        // Sits in a panel so that the group can be hidden under the panel's name.
        mdGrupo(g->ClientWidget(), QStringLiteral("rgTipoServicoBB"), titulo, QStringLiteral("FINALIDADE_DOC"), servicos, codigosServicos, 0, 0,
                350, 100);
        dup(QStringLiteral("rgTipoServicoDupBB"), servicosDup.mid(0, 2), codigosDup.mid(0, 2));
        // Stored in a member; its click chooses the page again, because an FGTS payment uses other
        // fields.
        ckPagFGTSBB = checkFgts(b, QStringLiteral("ckPagFGTSBB"));
        break;
    }
    case Escolhedor::Real:
        dup(QStringLiteral("rgTipoServicoDupReal"), servicosDup.mid(0, 2), codigosDup.mid(0, 2));
        ckPagFGTSReal = checkFgts(b, QStringLiteral("ckPagFGTSReal"));
        break;
    case Escolhedor::Santander: {
        // Three panels side by side, each of which the group rules can show or hide separately:
        // account type, clearing house and purpose.
        ui::TPanel* conta = grupo(c, QStringLiteral("pnlTipoContaSantander"), 4, 96, 240, 60);
        mdGrupo(conta->ClientWidget(), QStringLiteral("rgTipoContaSantander"), QStringLiteral("Tipo de Conta"), QStringLiteral("TIPO_CONTA"),
                {QStringLiteral("Conta Corrente"), QStringLiteral("Conta Poupança")}, {QStringLiteral("CC"), QStringLiteral("PP")}, 0, 0, 230, 56);
        ui::TPanel* camara = grupo(c, QStringLiteral("pnlCamaraCompensacaoSantander"), 250, 96, 240, 60);
        mdGrupo(camara->ClientWidget(), QStringLiteral("rgCamaraCompensacaoSantander"), QStringLiteral("Câmara de Compensação"),
                QStringLiteral("CODIGO_COMPENSACAO"), {QStringLiteral("DOC"), QStringLiteral("TED")},
                {QStringLiteral("700"), QStringLiteral("018")}, 0, 0, 230, 56);
        ui::TPanel* servico = grupo(c, QStringLiteral("pnlTipoServicoSantander"), 496, 96, 240, 60);
        mdRotulo(servico->ClientWidget(), titulo, 4, 4);
        // A plain field for the code instead of a fixed list of purposes.
        mdCampo<ui::TDBEdit>(servico->ClientWidget(), QStringLiteral("dbTipoServicoSantander"), QStringLiteral("FINALIDADE_DOC"), 4, 24, 60);
        break;
    }
    case Escolhedor::Itau:
        mdGrupo(c, QStringLiteral("rgTipoServicoItau"), titulo, QStringLiteral("FINALIDADE_DOC"),
                {QStringLiteral("Dividendos"), QStringLiteral("Debêntures"), QStringLiteral("Fornecedores"), QStringLiteral("Tributos"),
                 QStringLiteral("Salários"), QStringLiteral("Fundos de Investimentos"), QStringLiteral("Sinistros de Seguros"),
                 QStringLiteral("Despesas Viajante em Trânsito"), QStringLiteral("Representantes Autorizados"), QStringLiteral("Benefícios"),
                 QStringLiteral("Diversos")},
                {QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("30"),
                 QStringLiteral("40"), QStringLiteral("50"), QStringLiteral("60"), QStringLiteral("80"), QStringLiteral("90"),
                 QStringLiteral("98")},
                4, 96, 500, 150)
            ->SetColumns(3);
        // Itaú offers all three entries for a boleto, taxes included.
        dup(QStringLiteral("rgTipoServicoDupItau"), servicosDup, codigosDup);
        {
            // Payer and drawer each have a name, a kind of person and a document.
            // DefaultsFavorecido proposes values for the record from the paying company.
            ui::TPanel* g = grupo(b, QStringLiteral("pnlPagadorItau"), 4, 170, 530, 90);
            QWidget* p = g->ClientWidget();
            mdRotulo(p, QStringLiteral("Pagador"), 4, 6);
            mdCampo<ui::TDBEdit>(p, QStringLiteral("dbRazaoPagadorItau"), QStringLiteral("RAZAO_SOCIAL_PAGADOR"), 80, 2, 250);
            mdCampo<ui::TDBEdit>(p, QStringLiteral("dbTipoPessoaPagadorItau"), QStringLiteral("TIPO_PESSOA_PAGADOR"), 334, 2, 24);
            mdCampo<ui::TDBEdit>(p, QStringLiteral("dbCnpjCpfPagadorItau"), QStringLiteral("CNPJ_CPF_PAGADOR"), 362, 2, 150);
            mdRotulo(p, QStringLiteral("Sacador"), 4, 34);
            mdCampo<ui::TDBEdit>(p, QStringLiteral("dbRazaoSacadorItau"), QStringLiteral("RAZAO_SOCIAL_SACADOR"), 80, 30, 250);
            mdCampo<ui::TDBEdit>(p, QStringLiteral("dbTipoPessoaSacadorItau"), QStringLiteral("TIPO_PESSOA_SACADOR"), 334, 30, 24);
            mdCampo<ui::TDBEdit>(p, QStringLiteral("dbCnpjCpfSacadorItau"), QStringLiteral("CNPJ_CPF_SACADOR"), 362, 30, 150);
        }
        break;
    case Escolhedor::Unibanco:
        // The captions are the codes themselves, so the list has no descriptions.
        mdGrupo(c, QStringLiteral("rgTipoServicoUnb"), titulo, QStringLiteral("FINALIDADE_DOC"),
                {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("7"), QStringLiteral("8")},
                {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("7"), QStringLiteral("8")}, 4,
                96, 300, 70)
            ->SetColumns(6);
        mdGrupo(c, QStringLiteral("rgCamaraCompensacaoUnb"), QStringLiteral("Câmara de Compensação"), QStringLiteral("CODIGO_COMPENSACAO"),
                {QStringLiteral("DOC"), QStringLiteral("TED"), QStringLiteral("TED Especial")},
                {QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("8")}, 310, 96, 300, 70)
            ->SetColumns(3);
        break;
    case Escolhedor::Citibank: {
        ui::TPanel* g = grupo(c, QStringLiteral("pnlFilialCCCtb"), 4, 96, 360, 28);
        mdRotulo(g->ClientWidget(), QStringLiteral("Filial"), 4, 6);
        auto* filial = mdCampo<ui::TDBEdit>(g->ClientWidget(), QStringLiteral("dbeFilialCitiBank"), QStringLiteral("CODIGO_FILIAL"), 126, 2, 50);
        auto* busca = mdBotao(g->ClientWidget(), QStringLiteral("psqFilialCitiBank"), QStringLiteral("..."), 178, 1);
        // Shows the branch's name, which is not a column of the record but is looked up by
        // FilialCitiBankExit.
        auto* nome = new ui::TLabel(g->ClientWidget(), QStringLiteral("lblFilialCitiBank"));
        nome->SetBounds(206, 6, 150, 13);
        nome->SetCaption({});
        filial->OnExit = [this](ui::TObject*) { FilialCitiBankExit(); };
        busca->OnClick = [this, filial](ui::TObject*) {
            if (filial->CanFocus()) filial->SetFocus();
            F_PesquisaGlobal->Query.Close();
            // The branches are a fixed list and need no search word; column 1 is the code.
            F_PesquisaGlobal->Query.SQL = {SQL_FilialCitiBank};
            F_PesquisaGlobal->ResultField = 1;
            F_PesquisaGlobal->WordSearch = false;
            const QVariant codigo = F_PesquisaGlobal->Open();
            if (codigo.isNull()) return;
            if (!EmEdicaoOuInsercao()) Registro().Edit();
            Campo("CODIGO_FILIAL").SetAsString(codigo.toString());
            // The value was set from code, so the exit is called to bring the name up to date.
            FilialCitiBankExit();
        };
        filial->OnKeyDown = [busca](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key == ui::VK_F3) busca->Click();
        };
        break;
    }
    case Escolhedor::BradescoCnab240: {
        // Captions and codes are parallel arrays of 17 entries. Position and code part ways after
        // 13: the fourteenth caption stores "16".
        QStringList itens, valores;
        const char* const finalidades[] = {"Crédito em Conta Corrente", "Pagamento de Aluguel/Condomínio", "Pagamento de Duplicata/Títulos",
                                           "Pagamento de Dividendos", "Pagamento de Mensalidade Escolar", "Pagamento de Salários",
                                           "Pagamento a Fornecedores", "Operações de Câmbios/Fundos/Bolsa de Valores",
                                           "Repasse de Arrecadação/Pagamento de Tributos", "Transferência Internacional em Reais",
                                           "DOC para Poupança", "DOC para Depósito Judicial", "Outros", "Pagamento de bolsa auxílio",
                                           "Remuneração à cooperado", "Pagamento de honorários", "Pagamento de prebenda"};
        const char* const codigos[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "16", "17", "18", "19"};
        for (const char* f : finalidades) itens << QString::fromUtf8(f);
        for (const char* v : codigos) valores << QString::fromLatin1(v);
        // The purposes fill three columns, because the list is too long for one.
        mdGrupo(c, QStringLiteral("rgTipoServicoBradesco"), titulo, QStringLiteral("FINALIDADE_DOC"), itens, valores, 4, 96, 730, 200)
            ->SetColumns(3);
        dup(QStringLiteral("rgTipoServicoDupBradesco"), servicosDup, codigosDup);
        break;
    }
    default: break;
    }
}

ui::TDBCheckBox* TF_Titulo_Pagar_Detalhe_Modalidade::checkFgts(QWidget* pai, const QString& nome) {
    auto* ck = new ui::TDBCheckBox(pai, nome);
    ck->SetBounds(540, 240, 180, 17);
    ck->SetCaption(QStringLiteral("Pagamento de FGTS"));
    ck->SetDataField(QStringLiteral("PAGAMENTO_FGTS"));
    // The column holds 1 or 0, and the page rules compare it with 1.
    ck->ValueChecked = QStringLiteral("1");
    ck->ValueUnchecked = QStringLiteral("0");
    // Works while the record is being edited, as a click on a merely displayed record must not
    // start an edit.
    ck->OnClick = [this](ui::TObject*) {
        if (!EmEdicaoOuInsercao()) return;
        // A new FGTS payment is identified by the company's CNPJ.
        if (Registro().State() == db::DataSetState::Insert && Campo("PAGAMENTO_FGTS").AsString() == QLatin1String("1"))
            Campo("TIPO_CONTRIBUINTE").SetAsInteger(2);
        // The FGTS mark is one of the inputs of the page and group rules, so the visible fields
        // are determined again.
        MostraCamposModalidade();
    };
    return ck;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::pix(ui::TTabSheet* pagina, ui::TDBRadioGroup*& tipo, ui::TDBMemo*& chave, ui::TDBMemo*& qrcode,
                                             ui::TDBRadioGroup*& conta, ui::TDBRadioGroup*& servico, const QString& nomeTipo,
                                             const QString& nomeChave, const QString& nomeQr, const QString& nomeConta,
                                             const QString& nomeServico) {
    // Creates one bank's PIX page and returns the controls through the reference parameters. The
    // purposes are left empty for the caller to fill.
    QWidget* c = pagina->ClientWidget();
    // The order of the key types matters, because the key rules receive the position in this list
    // and not the stored code.
    tipo = mdGrupo(c, nomeTipo, QStringLiteral("Tipo Chave"), QStringLiteral("TIPO_CHAVE"),
                   {QStringLiteral("Telefone"), QStringLiteral("E-mail"), QStringLiteral("CPF/CNPJ"), QStringLiteral("Chave Aleatória")},
                   {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04")}, 4, 4, 150, 120);
    mdRotulo(c, QStringLiteral("Chave PIX"), 164, 8);
    chave = mdCampo<ui::TDBMemo>(c, nomeChave, QStringLiteral("CHAVE_PIX"), 164, 24, 400, 40);
    mdRotulo(c, QStringLiteral("PIX QR-CODE"), 164, 72);
    qrcode = mdCampo<ui::TDBMemo>(c, nomeQr, QStringLiteral("PIX_QRCODE"), 164, 88, 560, 60);
    conta = mdGrupo(c, nomeConta, QStringLiteral("Tipo de Conta"), QStringLiteral("TIPO_CONTA"),
                    {QStringLiteral("Conta Corrente"), QStringLiteral("Conta Pagamento"), QStringLiteral("Conta Poupança")},
                    {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")}, 4, 156, 150, 90);
    // Banks differ in captions and codes, so the caller calls SetItems and SetValues afterwards.
    servico = mdGrupo(c, nomeServico, QStringLiteral("Tipo do Serviço / Tipo do Pagamento"), QStringLiteral("FINALIDADE_DOC"), {}, {}, 164,
                      156, 400, 180);
}

// Every data-aware control of the editor edits the title editor's modality row, but
// those of the boleto field grid.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaFonte(db::DataSource* fonte) {
    // A std::function is used so that the lambda can call itself for the children of a control.
    std::function<void(ui::TControl*)> visita = [&](ui::TControl* c) {
        // Returning here also skips the children, so the fields inside the grid keep DS_Grid.
        if (dynamic_cast<forms::TDBCtrlGrid*>(c) != nullptr) return;  // the boleto grid's rows are its own
        if (auto* e = dynamic_cast<ui::TDBEdit*>(c)) e->SetDataSource(fonte);
        if (auto* e = dynamic_cast<ui::TDBText*>(c)) e->SetDataSource(fonte);
        if (auto* e = dynamic_cast<ui::TDBMemo*>(c)) e->SetDataSource(fonte);
        if (auto* e = dynamic_cast<ui::TDBRadioGroup*>(c)) e->SetDataSource(fonte);
        if (auto* e = dynamic_cast<ui::TDBComboBox*>(c)) e->SetDataSource(fonte);
        if (auto* e = dynamic_cast<ui::TDBLookupComboBox*>(c)) e->SetDataSource(fonte);
        // Panels and pages are not data-aware themselves but contain such controls, so the search
        // goes down through any control.
        for (int i = 0; i < c->ControlCount(); ++i) visita(c->Controls(i));
    };
    for (int i = 0; i < ControlCount(); ++i) visita(Controls(i));
}

// ---- Record helpers -------------------------------------------------------------------

db::Field& TF_Titulo_Pagar_Detalhe_Modalidade::Campo(const char* nome) const {
    // Returns the live field of the record, so writing through the reference changes the row. The
    // record must be open and contain the column.
    return Registro().FieldByName(QString::fromLatin1(nome));
}

// The test used before writes. It accepts a null MainTable, so events that arrive before the first
// showing are harmless.
bool TF_Titulo_Pagar_Detalhe_Modalidade::EmEdicaoOuInsercao() const { return MainTable != nullptr && forms::EmEdicao(*MainTable); }

payables::RegistroModalidade TF_Titulo_Pagar_Detalhe_Modalidade::Colunas() const {
    // A copy of the row with upper-case column names. The payables rules work on this copy and
    // never on the dataset, so writes made later are not seen by a rule already evaluated.
    payables::RegistroModalidade r;
    for (int i = 0; i < Registro().FieldCount(); ++i) {
        const db::Field& f = Registro().Fields(i);
        r[f.FieldName().toUpper()] = f.Value();
    }
    return r;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Aplica(const QList<payables::Escrita>& escritas) {
    // Stores the writes a rule has returned, in their order. A column the record lacks is passed
    // over, and a null value clears the column. The state of the dataset is not examined here.
    for (const payables::Escrita& e : escritas) {
        db::Field* f = Registro().FindField(e.coluna);
        if (f == nullptr) continue;
        if (e.valor.isNull())
            f->Clear();
        else
            f->SetValue(e.valor);
    }
}

QVariant TF_Titulo_Pagar_Detalhe_Modalidade::CodigoFornecedor() const {
    // Comes from the title rather than from the modality; without the title window it is an
    // invalid value.
    if (F_Titulo_Pagar == nullptr) return {};
    return F_Titulo_Pagar->Q_TituloPagar.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
}

// Shows a page by name. With soEla the other pages are hidden; without it they stay as they are.
// An empty or unknown name changes no page, and an empty one leaves the whole control alone.
void TF_Titulo_Pagar_Detalhe_Modalidade::AtivaPagina(ui::TPageControl* controle, const QString& pagina, const QString& legenda,
                                                     bool soEla) {
    if (pagina.isEmpty()) return;
    controle->SetVisible(true);
    ui::TTabSheet* alvo = nullptr;
    for (int i = 0; i < controle->PageCount(); ++i)
        if (controle->Pages(i)->Name() == pagina) alvo = controle->Pages(i);
    if (alvo == nullptr) return;
    // Going through all pages at once hides the old page and shows the new one in the same pass.
    if (soEla)
        for (int i = 0; i < controle->PageCount(); ++i) controle->Pages(i)->SetTabVisible(controle->Pages(i) == alvo);
    else
        alvo->SetTabVisible(true);
    // The caption may name the modality, since one page can serve several.
    if (!legenda.isEmpty()) alvo->SetCaption(legenda);
    controle->SetActivePage(alvo);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaNomeBancoFavorecido() {
    // Keeps the displayed name in step with the bank code. It writes to the record, so the caller
    // decides when that is appropriate.
    db::Field& banco = Campo("CODIGO_BANCO_FORNECEDOR");
    if (banco.IsNull()) {
        Campo("BANCO_CREDITO").Clear();
        return;
    }
    Campo("BANCO_CREDITO").SetValue(
        BuscaCampo(QStringLiteral("ORBEX_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), {}, banco.Value()).toString());
}

// ---- Choosers ---------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::EscolheModalidade(Escolhedor escolhedor, ui::TDBComboBox* combo) {
    if (!EmEdicaoOuInsercao()) return;
    payables::ContextoEscolha contexto;
    contexto.insercao = Registro().State() == db::DataSetState::Insert;
    // Just these two choosers use the supplier's PIX key, so the lookups are spared for the
    // others.
    if (escolhedor == Escolhedor::Itau || escolhedor == Escolhedor::BradescoCnab240) {
        const QVariant fornecedor = CodigoFornecedor();
        contexto.chavePixFornecedor = BuscaCampo(QStringLiteral("ORBEX_MAT.FORNECEDOR"), QStringLiteral("CHAVE_PIX"),
                                                 QStringLiteral("CODIGO_FORNECEDOR"), {}, fornecedor)
                                          .toString();
        contexto.tipoChaveFornecedor = BuscaCampo(QStringLiteral("ORBEX_MAT.FORNECEDOR"), QStringLiteral("TIPO_CHAVE"),
                                                  QStringLiteral("CODIGO_FORNECEDOR"), {}, fornecedor)
                                           .toString();
    }
    // The title's observation for electronic payments is needed for Santander alone.
    if (escolhedor == Escolhedor::Santander && F_Titulo_Pagar != nullptr)
        contexto.observacaoPagfor = F_Titulo_Pagar->Q_TituloPagar.FieldByName(QStringLiteral("OBSERVACAO_PAGFOR")).AsString();
    const payables::EscolhaModalidade e = payables::EscolheModalidade(escolhedor, combo->ItemIndex(), Colunas(), contexto);
    // Runs before the writes, so that a bank set by the rule replaces the one read again.
    if (e.releBancoFavorecido) ReleBancoFavorecidoSantander();
    Aplica(e.escritas);
    // Pagfor and HSBC show one page at a time. The pages of the other banks are left to
    // MostraCamposModalidade.
    if (escolhedor == Escolhedor::Pagfor) AtivaPagina(PageControl2, e.pagina, e.legenda, true);
    if (escolhedor == Escolhedor::HSBC) AtivaPagina(PageControl3, e.pagina, e.legenda, true);
    if (escolhedor == Escolhedor::Itau && !e.pagina.isEmpty()) AtivaPagina(pgFormaLancItau, e.pagina, {}, false);
    // When the rule names a page of its own, such as PIX, the credit page gives way to it;
    // otherwise it comes back.
    if (escolhedor == Escolhedor::Itau) TabCreditoCCItau->SetTabVisible(e.pagina.isEmpty());
    if (escolhedor == Escolhedor::BradescoCnab240 && !e.pagina.isEmpty()) AtivaPagina(pgFormaLancBradesco, e.pagina, {}, false);
    // After the writes, because the name belongs to the bank they may have changed.
    if (e.nomeBancoFavorecido) AtualizaNomeBancoFavorecido();
    // Reads the modality from the record, so it has to follow the writes.
    if (e.visibilidade) MostraCamposModalidade();
    // The message comes last, when the window already shows the result. A title selects the
    // message box with its own caption instead of the standard dialog.
    if (!e.aviso.isEmpty()) {
        if (e.tituloAviso.isEmpty())
            ui::MessageDlg(e.aviso, tipoDialogo(e.tipoAviso), ui::mbOK);
        else
            ui::MessageBox(e.aviso, e.tituloAviso, ui::MB_OK | ui::MB_ICONINFORMATION);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::EscolheModalidadeLista(ui::TDBLookupComboBox* combo) {
    // The lookup combo stores the code itself; the description is a separate column and is copied
    // from the text displayed.
    if (!EmEdicaoOuInsercao()) return;
    Campo("DESCRICAO_MODALIDADE").SetAsString(combo->Text());
    MostraCamposModalidade();
}

// Applies the writes for Banco do Brasil's current item at showing, without its page or message.
// MostraCamposModalidade runs right after it.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetaModalidadeBB() {
    if (!EmEdicaoOuInsercao()) return;
    payables::ContextoEscolha contexto;
    contexto.insercao = Registro().State() == db::DataSetState::Insert;
    Aplica(payables::EscolheModalidade(Escolhedor::Brasil, dbFormaLancamento->ItemIndex(), Colunas(), contexto).escritas);
}

// Santander reads the favoured bank again: the one saved for this record, else the
// supplier's, else the supplier entity's first active account's.
void TF_Titulo_Pagar_Detalhe_Modalidade::ReleBancoFavorecidoSantander() {
    // The joins start from the title. The saved modality is joined from the left, so a record that
    // has not been stored yet still finds the supplier's bank. If several active accounts exist,
    // the lowest bank code is taken.
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG #6018 */ COALESCE(M.CODIGO_BANCO_FORNECEDOR, F.CODIGO_BANCO,"),
        QStringLiteral("       (SELECT MIN(C.CODIGO_BANCO) FROM ORBEX_FIN.CONTA_CORRENTE_ENTIDADE C"),
        QStringLiteral("         WHERE C.ID_ENTIDADE = F.ID_ENTIDADE AND C.ATIVA = 1)) CODIGO_BANCO"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_PAGAR T"),
        QStringLiteral("  JOIN ORBEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.TITULO_PAGAR_MODALIDADE M"),
        QStringLiteral("    ON M.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND M.ID_TITULO_PAGAR_MODALIDADE = CAST(:titulo_modalidade AS NUMERIC)"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR = CAST(:titulo AS NUMERIC)"),
    };
    q.ParamByName(QStringLiteral("titulo")).SetAsString(Campo("SEQUENCIAL_TITULO_PAGAR").AsString());
    q.ParamByName(QStringLiteral("titulo_modalidade")).SetAsString(Campo("ID_TITULO_PAGAR_MODALIDADE").AsString());
    q.Open();
    // With nothing found the bank already in the record is kept.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("CODIGO_BANCO")).IsNull()) return;
    Campo("CODIGO_BANCO_FORNECEDOR").SetValue(q.FieldByName(QStringLiteral("CODIGO_BANCO")).Value());
    AtualizaNomeBancoFavorecido();
}

// ---- PIX keys ---------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoChavePixChange(ui::TDBRadioGroup* tipo, ui::TDBMemo* chave, bool esvazia) {
    // The permitted length depends on the type: a telephone number needs less space than an e-mail
    // address.
    chave->SetMaxLength(payables::TamanhoMaximoChavePix(tipo->ItemIndex()));
    // Passing an empty key to the record makes the memo follow, because it is bound to the column.
    if (esvazia && EmEdicaoOuInsercao()) Campo("CHAVE_PIX").SetAsString({});
}

// Checks each character as it is typed. A refused one is replaced by the null character and does
// not reach the memo.
void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixKeyPress(ui::TDBRadioGroup* tipo, ui::TDBMemo* chave, QChar& Key) {
    const payables::TeclaChave t = payables::TeclaChavePix(tipo->ItemIndex(), chave->Text(), Key);
    if (!t.aceita) {
        Key = QChar();
        return;
    }
    // The rule may want to change the text already present before the new character is added. The
    // memo is rewritten just when there is a difference, as setting the text moves the cursor.
    if (t.textoAntes != chave->Text()) {
        chave->SetText(t.textoAntes);
        // Puts the cursor back to the end, so that the character about to be inserted lands after
        // the changed text.
        if (t.cursorNoFim) chave->moveCursor(QTextCursor::End);
    }
}

// Checks the complete key on leaving the memo. A refusal shows the message, returns the focus and
// aborts; otherwise the key is stored in the form the rule returns.
void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixExit(ui::TDBRadioGroup* tipo, ui::TDBMemo* chave) {
    if (MainTable == nullptr || !Registro().Active()) return;
    const payables::SaidaChave s = payables::SaidaChavePix(tipo->ItemIndex(), Campo("CHAVE_PIX").AsString());
    if (s.recusa) {
        ui::MessageDlg(s.recusa->mensagem, tipoDialogo(s.recusa->tipo), ui::mbOK);
        if (chave->CanFocus()) chave->SetFocus();
        db::Abort();
    }
    // Compared first, so a key that is already in that form causes no write.
    if (EmEdicaoOuInsercao() && s.chave != Campo("CHAVE_PIX").AsString()) Campo("CHAVE_PIX").SetAsString(s.chave);
}

// Bound to Bradesco's controls and also called by the save and by the supplier update, which need
// the check without a change of focus.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBM_chave_pixExit(ui::TObject*) { ChavePixExit(cxDBRG_tipo_chave_pix, DBM_chave_pix); }

void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Banrisul_tipo_chave_pixClick(ui::TObject*) {
    // When the key type is bank details the account takes the place of the key; the rule decides
    // from the type and from whether the group is enabled.
    const bool editavel = payables::ContaBanrisulEditavel(ckb_Banrisul_tipo_chave_pix->Enabled(), ckb_Banrisul_tipo_chave_pix->ItemIndex());
    for (ui::TDBEdit* e : {edtBanrisulBancoFornecedor, edtBanrisulAgenciaFornecedor, edtBanrisulDigitoAgenciaFornecedor,
                           edtBanrisulContaCorrenteFornecedor, edtBanrisulDigitoContaCorrenteFornecedor}) {
        // Locked fields are read-only and grey rather than disabled, and the bank search is
        // switched along with them.
        e->SetReadOnly(!editavel);
        e->SetColor(editavel ? ui::clWindow : ui::clBtnFace);
    }
    btnBanrisulBancoFornecedor->SetEnabled(editavel);
}

// ---- Bank tab, show and save -------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco() {
    const bool aberto = MainTable != nullptr && Registro().Active();
    // -1 matches no tab, so a record without a bank shows none.
    const int banco = aberto && !Campo("CODIGO_BANCO_MODALIDADE").IsNull() ? Campo("CODIGO_BANCO_MODALIDADE").AsInteger() : -1;
    const bool cnab240 = leiaute_pagfor == kCnab240;
    // Bank 237 appears twice with opposite layout conditions, so at most one of its tabs
    // qualifies.
    const std::pair<ui::TTabSheet*, bool> tabs[] = {
        {TabBradesco, banco == 237 && !cnab240}, {TabHSBC, banco == 399},      {TabBrasil, banco == 1},
        {TabReal, banco == 356},                 {TabUnibanco, banco == 409},  {TabCitibank, banco == 745},
        {TabItau, banco == 341},                 {TabSantander, banco == 33},  {TabBradescoCNAB240, banco == 237 && cnab240},
        {TbSSicoob, banco == 756},               {tabSofisa, banco == 637},    {tabBanrisul, banco == 41},
    };
    for (const auto& [tab, visivel] : tabs) tab->SetTabVisible(visivel);
    // A second pass, after the visibility of all tabs is settled, so the active page is not one
    // about to be hidden.
    for (const auto& [tab, visivel] : tabs)
        if (visivel) PageControl1->SetActivePage(tab);
    // Forgets the modality handled last, so that the initial values of a newly selected bank are
    // worked out afresh.
    V_ModalidadePagamento.clear();
    // Precedes the choice of page, because the choosers and purposes of these banks read from the
    // lists.
    if (banco == 41 || banco == 637 || banco == 756) AbreListasBanco();
    MostraCamposModalidade();
}

ui::TPageControl* TF_Titulo_Pagar_Detalhe_Modalidade::PaginasDoBanco(int banco) const {
    // HSBC and the three banks with database lists are not covered: their pages are chosen by
    // PaginaPeloCodigo and MostraCamposBancoNovo, so null is the expected answer for them.
    switch (banco) {
    case 1: return pgFormaLancBB;
    case 33: return pgFormaLancSantander;
    case 341: return pgFormaLancItau;
    case 356: return pgFormaLancReal;
    case 409: return pgFormaLancUnb;
    case 745: return pgFormaLancCtb;
    case 237: return leiaute_pagfor == kCnab240 ? pgFormaLancBradesco : PageControl2;
    default: return nullptr;
    }
}

// The sub-page of the bank tab for the record's modality, with the tax period's caption.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraCamposModalidade() {
    // PIX page and observation are hidden first and come back if the rules of this run ask for
    // them.
    TabPix->SetTabVisible(false);
    if (auto* observacao = dynamic_cast<ui::TControl*>(FindComponent(QStringLiteral("pnlObservacao")))) observacao->SetVisible(false);
    if (MainTable == nullptr || !Registro().Active() || Campo("CODIGO_BANCO_MODALIDADE").IsNull()) return;
    const int banco = Campo("CODIGO_BANCO_MODALIDADE").AsInteger();
    // Bank, layout, modality and the FGTS mark together determine the page, its companions and
    // some writes.
    const payables::PaginaModalidade p = payables::PaginaDaModalidade(banco, leiaute_pagfor, Campo("MODALIDADE_PAGAMENTO").AsString(),
                                                                      Campo("PAGAMENTO_FGTS").AsInteger() == 1);
    ui::TPageControl* paginas = PaginasDoBanco(banco);
    if (p.conhecido && paginas != nullptr) {
        ui::TTabSheet* alvo = nullptr;
        for (int i = 0; i < paginas->PageCount(); ++i) {
            // Pages named in tambem are shown. If one page is to stand alone, the others are
            // hidden unless listed in mantidas; in the remaining cases a page keeps its
            // visibility.
            ui::TTabSheet* pg = paginas->Pages(i);
            const QString nome = pg->Name();
            if (nome == p.pagina) alvo = pg;
            if (p.tambem.contains(nome))
                pg->SetTabVisible(true);
            else if (!p.pagina.isEmpty() && p.soEla && !p.mantidas.contains(nome))
                pg->SetTabVisible(nome == p.pagina);
        }
        // The target is shown explicitly, since the loop leaves it untouched when the rule does
        // not ask for it to stand alone.
        if (alvo != nullptr) {
            alvo->SetTabVisible(true);
            paginas->SetActivePage(alvo);
            // Tax pages have an entry in the map; other pages have no period label to rename.
            if (!p.legendaExercicio.isEmpty() && exercicios_.contains(alvo)) exercicios_[alvo]->SetCaption(p.legendaExercicio);
        }
        if (EmEdicaoOuInsercao()) Aplica(p.escritas);
        // Built after the writes, so that the grid shows the values they set.
        if (p.grade) MontaGradeBoleto();
    }
    // Depends on the page being chosen, because some groups act on the page that is visible or
    // active.
    if (paginas != nullptr) AplicaGrupos(banco);
    // Pagfor: a new credit is an "Outros" document, a new TED CIP another holder's.
    if (banco == 237 && leiaute_pagfor != kCnab240 && Registro().State() == db::DataSetState::Insert) {
        // These two defaults belong to the Pagfor layout and to new records; an existing record
        // keeps what it has stored.
        const QString codigo = Campo("MODALIDADE_PAGAMENTO").AsString();
        if (codigo == QLatin1String("01")) Campo("TIPO_DOCUMENTO").SetAsString(QStringLiteral("05"));
        if (codigo == QLatin1String("07")) Campo("CAMPO_LIVRE").SetAsString(QStringLiteral("C"));
    }
    // Bills and taxes with barcode: the barcode or the blocks, by the page's layout.
    if (Campo("MODALIDADE_PAGAMENTO").AsString() == QLatin1String("11") && (banco == 33 || (banco == 237 && leiaute_pagfor == kCnab240)))
        if (const std::optional<TMembroArrecadacao> m = MembroArrecadacao(banco, leiaute_pagfor))
            AjustaCamposCodBarArrecadacao(radiosLeiaute_.value(m->radio)->ItemIndex() != 0 ? QStringLiteral("L") : QStringLiteral("B"));
    const bool insercao = Registro().State() == db::DataSetState::Insert;
    // Chooses the page before the initial values are computed. Its writes are therefore part of
    // the snapshot that the next step takes.
    if (banco == 41 || banco == 637 || banco == 756) MostraCamposBancoNovo(banco);
    if (banco == 41 || banco == 637 || banco == 756) {
        payables::ContextoIniciaBanco c;
        c.insercao = insercao;
        // The modality of the previous run lets the rule notice a change, so that fields are not
        // reset each time the page is refreshed.
        c.vModalidade = V_ModalidadePagamento;
        c.tipoChaveBanrisul = ckb_Banrisul_tipo_chave_pix->ItemIndex();
        // The supplier's PIX key is proposed for new Banrisul records alone, so the lookups are
        // limited to them.
        if (insercao && banco == 41) {
            const QVariant fornecedor = CodigoFornecedor();
            c.chavePixFornecedor = BuscaCampo(QStringLiteral("ORBEX_MAT.FORNECEDOR"), QStringLiteral("CHAVE_PIX"),
                                              QStringLiteral("CODIGO_FORNECEDOR"), {}, fornecedor)
                                       .toString();
            c.tipoChaveFornecedor = BuscaCampo(QStringLiteral("ORBEX_MAT.FORNECEDOR"), QStringLiteral("TIPO_CHAVE"),
                                               QStringLiteral("CODIGO_FORNECEDOR"), {}, fornecedor)
                                        .toString();
        }
        const payables::IniciaBanco r = payables::IniciaCamposBanco(banco, Colunas(), c);
        Aplica(r.escritas);
        // An unset value means the rule has no opinion, and the group keeps its state.
        if (r.compensacaoHabilitada)
            if (ui::TDBRadioGroup* camara = GrupoCompensacao(banco)) camara->SetEnabled(*r.compensacaoHabilitada);
        // The grid belongs to the code entered before; it is rebuilt when a new bank and type are
        // known.
        if (r.fechaGrade) Q_Grid.Close();
        // Completes the names of the labels emptied below; each of the three banks has the same
        // pair.
        const QString sufixo = banco == 41 ? QStringLiteral("Banrisul") : banco == 637 ? QStringLiteral("Sofisa") : QStringLiteral("Sicoob");
        // The entry is not bound to the record, so it has to be emptied by hand when the modality
        // changes.
        if (r.esvaziaCodigoBarra)
            if (auto* codigo = dynamic_cast<ui::TEdit*>(FindComponent(banco == 41    ? QStringLiteral("edtBanrisulCodBarraTT")
                                                                     : banco == 637 ? QStringLiteral("edtSofisaCodBarraTT")
                                                                                    : QStringLiteral("EdtCodBarraSicoob"))))
                codigo->SetText({});
        if (r.esvaziaRotulos)
            for (const QString& nome : {QStringLiteral("LblBancoForn") + sufixo, QStringLiteral("LblTipoCodigoBarra") + sufixo})
                if (auto* rotulo = dynamic_cast<ui::TLabel*>(FindComponent(nome))) rotulo->SetCaption({});
        // The key type may have been set by the writes above, and setting a column does not click
        // the group.
        if (r.cliqueTipoChave) ckb_Banrisul_tipo_chave_pixClick(ckb_Banrisul_tipo_chave_pix);
        // Remembered for the comparison in the next run.
        V_ModalidadePagamento = r.vModalidade;
    }
    // Last on purpose: it looks at which favoured panels ended up visible.
    DefaultsFavorecido(banco);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaGrupos(int banco) {
    // Returns three maps by control name: visibility, enabled state and the items of radio groups.
    // The supplier's bank counts as well, with 0 standing for none.
    const payables::GruposModalidade g =
        payables::GruposDaModalidade(banco, leiaute_pagfor, Campo("MODALIDADE_PAGAMENTO").AsString(), Campo("PAGAMENTO_FGTS").AsInteger() == 1,
                                     Campo("CODIGO_BANCO_FORNECEDOR").IsNull() ? 0 : Campo("CODIGO_BANCO_FORNECEDOR").AsInteger());
    // The maps may contain names that this window does not have; the cast gives null and the entry
    // is passed over.
    auto controle = [this](const QString& nome) { return dynamic_cast<ui::TControl*>(FindComponent(nome)); };
    for (auto it = g.visiveis.begin(); it != g.visiveis.end(); ++it)
        if (ui::TControl* c = controle(it.key())) c->SetVisible(it.value());
    for (auto it = g.habilitados.begin(); it != g.habilitados.end(); ++it)
        if (ui::TControl* c = controle(it.key())) c->SetEnabled(it.value());
    // Items are addressed by the value they store, not by position. The value is looked up in the
    // group, and one it does not offer is ignored.
    for (auto it = g.itens.begin(); it != g.itens.end(); ++it) {
        auto* radio = dynamic_cast<ui::TDBRadioGroup*>(FindComponent(it.key()));
        if (radio == nullptr) continue;
        for (auto item = it.value().begin(); item != it.value().end(); ++item) {
            const int indice = radio->Values().indexOf(item.key());
            if (indice >= 0) radio->SetItemEnabled(indice, item.value());
        }
        // Repaints the group after its items have been enabled or disabled.
        radio->update();
    }
    // The branch name is not a column, so it is looked up again when the credit page appears.
    if (banco == 745) {
        auto* credito = dynamic_cast<ui::TTabSheet*>(FindComponent(QStringLiteral("TabCreditoCCCtb")));
        if (credito != nullptr && credito->TabVisible()) FilialCitiBankExit();
    }
    if (banco == 33) {
        // Copied from the title in each run, because the field has no data source.
        edtObservacaoPagfor->SetText(F_Titulo_Pagar != nullptr
                                         ? F_Titulo_Pagar->Q_TituloPagar.FieldByName(QStringLiteral("OBSERVACAO_PAGFOR")).AsString()
                                         : QString());
        // Santander's page carries the chosen modality in its caption. For a tax the page's
        // general title goes in front, as in "Tributos e Impostos SEM código de barras - "
        // followed by the item's text.
        if (g.legenda != payables::LegendaPagina::Nenhuma && pgFormaLancSantander->ActivePage() != nullptr) {
            QString texto = dbFormaLancamentoSantander->Text();
            // The combo is empty when the stored description is none of its items, and then the
            // record's own text is used.
            if (texto.isEmpty()) texto = Campo("DESCRICAO_MODALIDADE").AsString();
            if (g.legenda == payables::LegendaPagina::Tributo) texto = QStringLiteral("Tributos e Impostos SEM código de barras - ") + texto;
            pgFormaLancSantander->ActivePage()->SetCaption(texto);
        }
    }
}

// The favoured party, drawer and payer that every visibility run fills in last.
void TF_Titulo_Pagar_Detalhe_Modalidade::DefaultsFavorecido(int banco) {
    // Gathers what the rule needs: the state, the bank, which panels are visible and the parties
    // named in the title. The rule then returns the proposals as writes.
    payables::ContextoFavorecido c;
    c.insercao = Registro().State() == db::DataSetState::Insert;
    c.banco = banco;
    c.leiautePagfor = leiaute_pagfor;
    for (const char* nome :
         {"pnlFavorecidoBradesco", "pnlFavorecidoBB", "pnlFavorecidoReal", "pnlFavorecidoSantander", "pnlFavorecidoUnb", "pnlFavorecidoCtb",
          "PnlFavorecidoSicoob", "pnlFavorecidoItau", "pnlDadosFavorecidoBB", "pnlDadosFavorecidoReal", "pnlDadosFavorecidoUnb",
          "pnlDadosFavorecidoCtb", "pnlDadosFavorecidoSantander", "pnlDadosFavorecidoItau", "pnlDadosFavorecidoBradesco",
          "PnlBanrisulFavorecido", "pnlSofisaFavorecido", "PnlFavorecidoCPF_CNPJSicoob"}) {
        // A panel that does not exist counts as hidden.
        auto* controle = dynamic_cast<ui::TControl*>(FindComponent(QString::fromLatin1(nome)));
        c.flags[QString::fromLatin1(nome)] = controle != nullptr && controle->Visible();
    }
    for (ui::TTabSheet* aba : {TabBradesco, TabBradescoCNAB240, TabHSBC}) c.flags[aba->Name()] = aba->TabVisible();
    // Without the title window the rule runs on empty names and documents.
    if (F_Titulo_Pagar != nullptr) {
        const db::Query& t = F_Titulo_Pagar->Q_TituloPagar;
        // Tolerates a title query without the column and returns an invalid value instead of
        // failing.
        auto valor = [&t](const char* nome) {
            const db::Field* f = t.FindField(QString::fromLatin1(nome));
            return f == nullptr ? QVariant() : f->Value();
        };
        c.razaoFornecedor = valor("RAZAO_SOCIAL_FORNECEDOR").toString();
        c.tipoPessoaFornecedor = valor("TIPO_PESSOA_FORNECEDOR").toString();
        c.cgcFornecedor = valor("CGC_FORNECEDOR").toString();
        payables::FavorecidoTitulo& f = c.titulo;
        // A title without a favoured party of its own gives 0 here, the same convention FormShow
        // uses when it locks the account.
        f.codigoFavorecido = valor("CODIGO_FAVORECIDO").toDouble();
        f.tipoPessoaFornecedor = c.tipoPessoaFornecedor;
        f.cgcFavorecido = valor("CGC_FAVORECIDO");
        f.razaoFavorecido = valor("RAZAO_FAVORECIDO");
        f.banco = valor("CODIGO_BANCO_FAVORECIDO_CCE");
        f.agencia = valor("AGENCIA_FAVORECIDO_CCE");
        f.digitoAgencia = valor("DIGITO_AGENCIA_CCE");
        f.conta = valor("CONTA_FAVORECIDO_CCE");
        f.digitoConta = valor("DIGITO_CONTA_FAVORECIDO_CCE");
        // The company's data is wanted for the payer shown by Itaú, so the query is run when that
        // panel is visible.
        if (c.flags.value(QStringLiteral("pnlFavorecidoItau"))) {
            Q_EmpresaLocal.Close();
            Q_EmpresaLocal.ParamByName(QStringLiteral("codigo_empresa")).SetValue(valor("CODIGO_EMPRESA_LOCAL"));
            Q_EmpresaLocal.Open();
            // Tells an unknown company apart from one whose name happens to be empty.
            c.empresaEncontrada = !Q_EmpresaLocal.IsEmpty();
            if (c.empresaEncontrada) {
                c.razaoEmpresa = Q_EmpresaLocal.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
                c.tipoPessoaEmpresa = Q_EmpresaLocal.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString();
                c.cgcEmpresa = Q_EmpresaLocal.FieldByName(QStringLiteral("CGC")).AsString();
            }
        }
    }
    // Evaluated and applied while the record is being edited; looking at a record does not alter
    // it.
    if (EmEdicaoOuInsercao()) Aplica(payables::DefaultsFavorecido(Colunas(), c));
}

// MostraCamposBanrisul, MostraCamposSofisa and MostraCamposSicoob: the page of the
// record's code on the bank's tab.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraCamposBancoNovo(int banco) {
    // Sicoob is the remaining case, so the method must be called with one of the three banks.
    ui::TPageControl* paginas = banco == 41 ? pgcBanrisulTipoDocumentos : banco == 637 ? pgcSofisaTipoDocumentos : PgCSicoob;
    // The rule distinguishes a new record, one being edited and one merely displayed, for example
    // to decide whether defaults may be written.
    const payables::EstadoRegistro estado = Registro().State() == db::DataSetState::Insert ? payables::EstadoRegistro::Insercao
                                            : Registro().State() == db::DataSetState::Edit ? payables::EstadoRegistro::Edicao
                                                                                           : payables::EstadoRegistro::Consulta;
    // The collection page's radio tells whether the barcode or the typeable line is being entered;
    // the rule uses it for the layout it returns.
    const std::optional<TMembroArrecadacao> arrecadacao = MembroArrecadacao(banco, leiaute_pagfor);
    ui::TRadioGroup* radio = arrecadacao ? radiosLeiaute_.value(arrecadacao->radio) : nullptr;
    const payables::PaginaBancoNovo p =
        payables::MostraCamposBancoNovo(banco, Colunas(), estado, radio != nullptr && radio->ItemIndex() == 1);
    // Everything is hidden first. If the modality has no page, the control stays hidden and no
    // page of the former modality remains.
    paginas->SetVisible(false);
    for (int i = 0; i < paginas->PageCount(); ++i) paginas->Pages(i)->SetTabVisible(false);
    const char* favorecido = banco == 41 ? "PnlBanrisulFavorecido" : banco == 637 ? "pnlSofisaFavorecido" : "PnlFavorecidoCPF_CNPJSicoob";
    if (auto* painel = dynamic_cast<ui::TControl*>(FindComponent(QString::fromLatin1(favorecido)))) painel->SetVisible(p.favorecidoVisivel);
    // Without a period caption this is not a tax page, and the reference controls can stay as they
    // are because their page is hidden.
    if (!p.legendaExercicio.isEmpty())
        for (ui::TControl* c : referencias_.value(banco)) c->SetVisible(p.referenciaVisivel);
    if (!p.pagina.isEmpty()) {
        for (int i = 0; i < paginas->PageCount(); ++i) {
            ui::TTabSheet* pg = paginas->Pages(i);
            // Continues until the page with the returned name is found; the other pages stay
            // hidden.
            if (pg->Name() != p.pagina) continue;
            paginas->SetVisible(true);
            pg->SetTabVisible(true);
            paginas->SetActivePage(pg);
            if (!p.legendaExercicio.isEmpty() && exercicios_.contains(pg)) {
                exercicios_[pg]->SetCaption(p.legendaExercicio);
                // Depending on the tax the period is a year, a month or a date, so the length
                // changes together with the caption.
                periodos_[pg]->SetMaxLength(p.tamanhoExercicio);
            }
        }
    }
    if (p.compensacaoHabilitada)
        if (ui::TDBRadioGroup* camara = GrupoCompensacao(banco)) camara->SetEnabled(*p.compensacaoHabilitada);
    // These states concern Banrisul's credit page, which a PIX transfer shares with the ordinary
    // credit.
    if (banco == 41) {
        if (p.pagina == QLatin1String("tabBanrisulContaCorrente")) {
            pnlBanrisulPix->SetEnabled(p.pixHabilitado);
            ckb_Banrisul_tipo_chave_pix->SetEnabled(p.pixHabilitado);
            ckb_Banrisul_tipo_conta_pix->SetEnabled(p.pixHabilitado);
            edt_Banrisul_chave_pix->SetReadOnly(!p.pixHabilitado);
        }
    }
    // On Sofisa's page a payment by key and one by QR code exclude each other, so the unused part
    // is disabled.
    if (banco == 637 && p.pagina == QLatin1String("tabSofisaPIX")) {
        ckb_Sofisa_tipo_chave_pix->SetEnabled(p.chaveHabilitada);
        edt_Sofisa_chave_pix->SetEnabled(p.chaveHabilitada);
        edt_sofisa_pix_qrcode->SetEnabled(p.qrcodeHabilitado);
    }
    // The name, the grid and the account locks below read the record and therefore follow the
    // writes.
    if (EmEdicaoOuInsercao()) Aplica(p.escritas);
    if (p.nomeBancoFavorecido) AtualizaNomeBancoFavorecido();
    if (p.grade) MontaGradeBoleto();
    if (p.cliqueTipoChave) ckb_Banrisul_tipo_chave_pixClick(ckb_Banrisul_tipo_chave_pix);
    // An empty text means the modality has no collection barcode; otherwise it is "B" or "L", as
    // AjustaCamposCodBarArrecadacao expects.
    if (!p.leiauteBarras.isEmpty()) AjustaCamposCodBarArrecadacao(p.leiauteBarras);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreListasBanco() {
    // The parameter can change only while a query is closed, so each is closed, given the bank and
    // opened again.
    const QVariant banco = Campo("CODIGO_BANCO_MODALIDADE").Value();
    for (db::Query* q : {&Q_ModalidadePagFor, &Q_FinalidadeDocPagto, &Q_CompTipoServicoPagto, &Q_FinalidadeTedPagto}) {
        q->Close();
        q->ParamByName(QStringLiteral("codigo_banco")).SetValue(banco);
        q->Open();
    }
}

// The Pagfor and HSBC pages follow the stored code; the other banks' pages follow
// their own choosers.
void TF_Titulo_Pagar_Detalhe_Modalidade::PaginaPeloCodigo() {
    // Judged by the visible tab, so MostraTabBanco has to have run. Without one of the two tabs
    // the bank stays 0.
    int banco = 0;
    if (TabBradesco->TabVisible() && leiaute_pagfor != kCnab240)
        banco = 237;
    else if (TabHSBC->TabVisible())
        banco = 399;
    // The stored modality has no page when it is blank or unknown, and then the pages are left
    // alone.
    const std::optional<payables::PaginaPeloCodigoShow> p = payables::PaginaPagforHsbc(banco, Campo("MODALIDADE_PAGAMENTO").AsString());
    if (!p) return;
    AtivaPagina(banco == 237 ? PageControl2 : PageControl3, p->pagina, p->legenda, true);
    auto controle = [this](const QString& nome) { return dynamic_cast<ui::TControl*>(FindComponent(nome)); };
    for (auto it = p->grupos.visiveis.begin(); it != p->grupos.visiveis.end(); ++it)
        if (ui::TControl* c = controle(it.key())) c->SetVisible(it.value());
    for (auto it = p->grupos.habilitados.begin(); it != p->grupos.habilitados.end(); ++it)
        if (ui::TControl* c = controle(it.key())) c->SetEnabled(it.value());
    // Radio groups have a read-only state of their own. Other controls go through
    // HabilitaEdicaoCampo, which expects the opposite sense, editable instead of read-only.
    for (auto it = p->somenteLeitura.begin(); it != p->somenteLeitura.end(); ++it) {
        ui::TControl* c = controle(it.key());
        if (auto* grupo = dynamic_cast<ui::TDBRadioGroup*>(c))
            grupo->SetReadOnly(it.value());
        else if (c != nullptr)
            HabilitaEdicaoCampo(c, !it.value());
    }
    if (p->esvaziaInstrucao) Edit1->SetText({});
    // Brings the purpose groups of the DOC page in line with the transfer kind, as no click has
    // taken place.
    if (p->cliqueDocTed) AdrockRadioGroup2Click();
}

// Connects the window to the title editor's row, chooses tab and page, fills the defaults of a new
// record and finally applies the locks. Tabs are set before the base class shows the window, and
// the choice by stored code follows it.
void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow(ui::TObject* Sender) {
    FirstTabField = DBEdit2;
    // Set at each showing and before the first use of Campo, which works on MainTable.
    if (F_Titulo_Pagar_Detalhe != nullptr) MainTable = &F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
    // The controls remain connected after the first showing, so the walk through the window is
    // made once.
    if (!ligado_ && F_Titulo_Pagar_Detalhe != nullptr) {
        LigaFonte(&F_Titulo_Pagar_Detalhe->DS_Titulo_Modalidade);
        ligado_ = true;
    }
    const bool devolucao = F_Titulo_Pagar != nullptr && F_Titulo_Pagar->utiliza_devolucao != 0;
    B_Novo->SetEnabled(!devolucao);
    // Noted at the start, since the steps below may change the state of the row.
    const bool insercao = Registro().State() == db::DataSetState::Insert;
    // An existing row states its own layout. For a new one DBEdit2Exit reads it from the bank when
    // the bank is entered.
    if (Registro().State() == db::DataSetState::Edit) leiaute_pagfor = Campo("LEIAUTE_PAGFOR").AsString();

    MostraTabBanco();
    TF_DetailGrid2::FormShow(Sender);
    // Closes the grid left from the record shown before, or rebuilt by the base class's events.
    Q_Grid.Close();
    // The barcode entries start empty and on "Código de Barra"; Sofisa and Banrisul keep
    // their layout.
    for (const TMembroBoleto& m : MembrosBoleto())
        if (ui::TEdit* e = CampoCodigo(m)) e->SetText({});
    // Four radios are left out and keep the user's last choice. Setting the index of the others
    // back to 0 matches the emptied code fields.
    for (auto it = radiosLeiaute_.begin(); it != radiosLeiaute_.end(); ++it)
        if (!QStringList{QStringLiteral("rgpSofisaTipoLayout"), QStringLiteral("rgpBanrisulTipoLayout"), QStringLiteral("RdGTipoLayoutTributosSofisa"),
                         QStringLiteral("RdGTipoLayoutTributosBanrisul")}
                 .contains(it.key()))
            it.value()->SetItemIndex(0);

    // Codes 45 and 47 are the PIX modalities, which credit no bank account, so there is no bank
    // name to refresh.
    const QString modalidade = Campo("MODALIDADE_PAGAMENTO").AsString();
    if (modalidade != QLatin1String("45") && modalidade != QLatin1String("47") && !DBEdit19->Text().trimmed().isEmpty())
        AtualizaNomeBancoFavorecido();
    // Repeats the choice of page now that the base class is done. Pagfor and HSBC come from the
    // stored code and the rest from MostraCamposModalidade, which also applies groups and
    // defaults.
    PaginaPeloCodigo();
    TabPix->SetTabVisible(false);
    SetaModalidadeBB();
    MostraCamposModalidade();

    if (insercao) {
        // Each empty favoured-account column takes the supplier's; a failed lookup
        // leaves its column alone.
        const QVariant fornecedor = CodigoFornecedor();
        // Pairs the record's columns with the supplier's, whose names differ in most cases.
        const std::pair<const char*, const char*> colunas[] = {
            {"CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO"},
            {"CONTA_CORRENTE_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR"},
            {"DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_CORRENTE"},
            {"CODIGO_AGENCIA_FORNECEDOR", "CODIGO_AGENCIA"},
            {"DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA"},
        };
        for (const auto& [coluna, doFornecedor] : colunas) {
            // A value that is already there, whether typed or proposed by an earlier step, is not
            // overwritten.
            if (!Campo(coluna).AsString().isEmpty()) continue;
            try {
                const QVariant v = BuscaCampo(QStringLiteral("ORBEX_MAT.FORNECEDOR"), QString::fromLatin1(doFornecedor),
                                              QStringLiteral("CODIGO_FORNECEDOR"), {}, fornecedor);
                // A supplier without the value leaves the column as it is. A lost connection is
                // passed on, since the remaining lookups would fail as well.
                if (!v.isNull()) Campo(coluna).SetValue(v);
            } catch (const db::EConnectionLost&) {
                throw;
            } catch (const std::exception&) {
            }
        }
    }
    // A PIX payment is not addressed by account, so the account columns are emptied. Code 45 pays
    // by key and drops the QR code; code 47 pays by QR code and drops key and key type.
    if (modalidade == QLatin1String("45") || (modalidade == QLatin1String("47") && Registro().State() == db::DataSetState::Edit)) {
        for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                              "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
            Campo(c).Clear();
        if (modalidade == QLatin1String("45")) {
            Campo("PIX_QRCODE").Clear();
        } else {
            Campo("TIPO_CHAVE").Clear();
            Campo("CHAVE_PIX").Clear();
        }
    }
    // The title's own favoured party; 0 when there is none or the title editor is missing.
    const double favorecidoTitulo =
        F_Titulo_Pagar_Detalhe != nullptr ? F_Titulo_Pagar_Detalhe->MainTable->FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).AsFloat() : 0;
    // If the title pays another party, the account shown is not the supplier's and must not be
    // written into the supplier's registry.
    B_AtualizaCadForn->SetEnabled(favorecidoTitulo == 0);
    // Opened at each showing, so that a changed reader configuration takes effect.
    AbreLeitorCodBar();

    // A closed invoice can be looked at but not changed: the pages and the buttons for saving,
    // searching and updating are disabled.
    if (F_Titulo_Pagar_Detalhe != nullptr && F_Titulo_Pagar_Detalhe->v_nota_entrada_fechado) {
        HabilitaControles(PageControl1, false);
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBEdit2, SpeedButton6, SpeedButton7, B_Novo, B_Grava, B_AtualizaCadForn,
                                                                     B_Leitor})
            c->SetEnabled(false);
    }
    // A title that names its own favoured party keeps that party's account.
    const bool proprio = favorecidoTitulo > 0;
    for (ui::TControl* c : buscasBancoFavorecido_) c->SetEnabled(!proprio);
    for (ui::TControl* c : camposFavorecido_) {
        auto* e = dynamic_cast<ui::TDBEdit*>(c);
        if (e == nullptr) continue;
        // Read-only and grey rather than disabled.
        e->SetReadOnly(proprio);
        e->SetColor(proprio ? ui::clBtnFace : ui::clWindow);
    }
    for (ui::TDBRadioGroup* g : gruposPessoa_) g->SetReadOnly(proprio);
    // The starting point for BancoBoletoExit: a bank different from this one counts as changed and
    // brings its own barcode type.
    NovoCodBanco = Campo("CODIGO_BANCO_FORNECEDOR").Value();
}

// Adds Banrisul's PIX rules before the normal save. The clearing house PIX and the modality 45
// belong together, a PIX payment needs a key type, and every type except bank details needs a key.
void TF_Titulo_Pagar_Detalhe_Modalidade::Grava() {
    if (Campo("CODIGO_BANCO_MODALIDADE").AsInteger() == 41) {
        const QString caption = QStringLiteral(".:: Opção Não Disponível ::.");
        const QString modalidade = Campo("MODALIDADE_PAGAMENTO").AsString();
        // Index 2 is the PIX item of the clearing house group.
        if (rgpBanrisulCamaraCompensacao->ItemIndex() == 2 && modalidade != QLatin1String("45")) {
            ui::MessageBox(QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""), caption,
                           ui::MB_OK | ui::MB_ICONINFORMATION);
            db::Abort();
        }
        if (modalidade == QLatin1String("45")) {
            const int tipo = ckb_Banrisul_tipo_chave_pix->ItemIndex();
            // No type selected gives -1.
            if (tipo < 0) {
                ui::MessageBox(QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo PIX\" "
                                              "prenchido! Por favor verifique"),
                               caption, ui::MB_OK | ui::MB_ICONINFORMATION);
                db::Abort();
            }
            // With bank details the account identifies the receiver, so the key may stay empty.
            if (tipo != payables::ChaveDadosBancarios && edt_Banrisul_chave_pix->Text().trimmed().isEmpty()) {
                ui::MessageBox(QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE PIX\" "
                                              "prenchido! Por favor verifique"),
                               caption, ui::MB_OK | ui::MB_ICONINFORMATION);
                db::Abort();
            }
        }
    }
    // Reached when no rule has aborted; other banks come here directly.
    TF_DetailGrid2::Grava();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(ui::TObject* Sender) {
    // A click on a toolbar button need not take the focus from the memo, so its exit is run here
    // to check and store the key.
    if (Campo("MODALIDADE_PAGAMENTO").AsString() == QLatin1String("45")) DBM_chave_pixExit(Sender);
    // Outside return mode the base class saves.
    if (F_Titulo_Pagar == nullptr || F_Titulo_Pagar->utiliza_devolucao != 1) {
        TF_DetailGrid2::B_GravaClick(Sender);
        return;
    }
    // Return mode: the row is posted and applied at once, without the editor's save.
    // Posting locks the title to sum its records; post and apply go in one transaction
    // (the caller's, when one is open) so that the lock holds until the record is stored.
    DBM_chave_pixExit(Sender);
    db::Database& base = Registro().GetDatabase();
    // A transaction begun by the caller is used but not ended here; commit and rollback concern
    // the one started by this method.
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        // The order matters. CommitUpdates discards the record of pending changes, so it comes
        // after the database has accepted them; on failure they are still there for another
        // attempt.
        Registro().Post();
        Registro().ApplyUpdates();
        if (propria) base.Commit();
        Registro().CommitUpdates();
    } catch (...) {
        // Rolls back just its own transaction and lets the error decide over the caller's.
        if (propria && base.InTransaction()) base.Rollback();
        // After a successful Post the row is in browse. It goes back into edit so that the user
        // can correct it after a failure in the later steps.
        if (Registro().State() == db::DataSetState::Browse) Registro().Edit();
        throw;
    }
    Close();
}

// Copies either the PIX data or the bank account from the record to the supplier, after a
// confirmation. The change goes directly to the database and does not wait for the window to be
// saved.
void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick(ui::TObject*) {
    if (ui::MessageDlg(QStringLiteral("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do fornecedor?"),
                       ui::MsgDlgType::Information, ui::mbYesNo) != ui::mrYes)
        return;
    const int banco = Campo("CODIGO_BANCO_MODALIDADE").AsInteger();
    const QString modalidade = Campo("MODALIDADE_PAGAMENTO").AsString();
    // The four banks whose tabs handle PIX, with the key and the QR code modality. Other
    // combinations update the account.
    const bool pix = (banco == 341 || banco == 237 || banco == 41 || banco == 637) &&
                     (modalidade == QLatin1String("45") || modalidade == QLatin1String("47"));
    // The key is checked before it reaches the registry; a refused one aborts here, ahead of the
    // update.
    if (pix) DBM_chave_pixExit(nullptr);
    try {
        if (pix) {
            // Changes the two PIX columns and leaves the supplier's account as it is.
            db::Query q(db::Data_Base());
            q.SQL = {QStringLiteral("UPDATE /*PRG #6018 */ orbex_mat.fornecedor SET tipo_chave = :tipo_chave, chave_pix = :chave_pix"),
                     QStringLiteral(" WHERE codigo_fornecedor = :codigo_fornecedor")};
            q.ParamByName(QStringLiteral("tipo_chave")).SetValue(Campo("TIPO_CHAVE").Value());
            q.ParamByName(QStringLiteral("chave_pix")).SetValue(Campo("CHAVE_PIX").Value());
            q.ParamByName(QStringLiteral("codigo_fornecedor")).SetValue(CodigoFornecedor());
            q.ExecSQL();
        } else {
            AtualizaContaFornecedor();
        }
    } catch (const db::EConnectionLost&) {
        throw;
    } catch (const std::exception&) {
        // Any other failure becomes one general message. A lost connection is passed on to the
        // code that deals with it.
        ui::MessageDlg(QStringLiteral("Não foi possível atualizar os dados no cad. do forncedor!"), ui::MsgDlgType::Warning, ui::mbOK);
        db::Abort();
    }
}

// Writes the record's favoured account into the supplier's registry at once, outside
// the editor's save; a failure is left to the caller and no confirmation is shown.
void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaContaFornecedor() {
    // The supplier's columns are numbers while the record holds text. A blank becomes null, " 0123
    // " becomes 123, and text such as "12-3" raises an error instead of being shortened.
    auto numero = [this](const char* coluna) -> QVariant {
        const QString t = Campo(coluna).AsString().trimmed();
        if (t.isEmpty()) return {};
        bool ok = false;
        const qlonglong n = t.toLongLong(&ok);
        if (!ok) throw EConvertError(QStringLiteral("'%1' não é um número válido").arg(t));
        return n;
    };
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("UPDATE /*PRG #6018 */ orbex_mat.fornecedor SET codigo_banco = :codigo_banco, codigo_agencia = :codigo_agencia,"),
             QStringLiteral("       digito_agencia = :digito_agencia, conta_corrente_fornecedor = :conta,"),
             QStringLiteral("       digito_conta_corrente = :digito_conta WHERE codigo_fornecedor = :codigo_fornecedor")};
    q.ParamByName(QStringLiteral("codigo_banco")).SetValue(numero("CODIGO_BANCO_FORNECEDOR"));
    q.ParamByName(QStringLiteral("codigo_agencia")).SetValue(numero("CODIGO_AGENCIA_FORNECEDOR"));
    // The check digits are written as they stand in the record, without the conversion to a
    // number.
    q.ParamByName(QStringLiteral("digito_agencia")).SetValue(Campo("DIGITO_AGENCIA_FORNECEDOR").Value());
    q.ParamByName(QStringLiteral("conta")).SetValue(numero("CONTA_CORRENTE_FORNECEDOR"));
    q.ParamByName(QStringLiteral("digito_conta")).SetValue(Campo("DIGITO_CONTA_FORNECEDOR").Value());
    q.ParamByName(QStringLiteral("codigo_fornecedor")).SetValue(CodigoFornecedor());
    // Executed at once with the account of the record as it is on screen, saved or not.
    q.ExecSQL();
    ui::MessageDlg(QStringLiteral("Dados atualizados!"), ui::MsgDlgType::Warning, ui::mbOK);
}

// ---- The paying bank ---------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit(ui::TObject*) {
    db::Field& banco = Campo("CODIGO_BANCO_MODALIDADE");
    if (!banco.IsNull() && banco.AsInteger() != 0) {
        if (EmEdicaoOuInsercao()) {
            // Looks first at the saved modality, then at the supplier, then at the entity's active
            // accounts, and ends in 0 when none of them has a bank.
            db::Query q(db::Data_Base());
            q.SQL = {
                QStringLiteral("SELECT /*PRG #6018 */ COALESCE(M.CODIGO_BANCO_FORNECEDOR, F.CODIGO_BANCO,"),
                QStringLiteral("       (SELECT MIN(C.CODIGO_BANCO) FROM ORBEX_FIN.CONTA_CORRENTE_ENTIDADE C"),
                QStringLiteral("         WHERE C.ID_ENTIDADE = F.ID_ENTIDADE AND C.ATIVA = 1), 0) CODIGO_BANCO"),
                QStringLiteral("  FROM ORBEX_FIN.TITULO_PAGAR T"),
                QStringLiteral("  JOIN ORBEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"),
                QStringLiteral("  LEFT JOIN ORBEX_FIN.TITULO_PAGAR_MODALIDADE M"),
                QStringLiteral("    ON M.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND M.ID_TITULO_PAGAR_MODALIDADE = :modalidade"),
                QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo"),
            };
            q.ParamByName(QStringLiteral("titulo")).SetValue(Campo("SEQUENCIAL_TITULO_PAGAR").Value());
            q.ParamByName(QStringLiteral("modalidade")).SetValue(Campo("ID_TITULO_PAGAR_MODALIDADE").Value());
            q.Open();
            if (!q.IsEmpty()) {
                db::Field& favorecido = Campo("CODIGO_BANCO_FORNECEDOR");
                const bool novo = Registro().State() == db::DataSetState::Insert;
                // On a new record a bank already entered is kept; on an existing one it is
                // replaced by the bank found. If DBEdit19 is read-only, the title names its own
                // favoured party and the bank is not touched.
                if ((!novo || favorecido.IsNull()) && !DBEdit19->ReadOnly())
                    favorecido.SetValue(q.FieldByName(QStringLiteral("CODIGO_BANCO")).Value());
                AtualizaNomeBancoFavorecido();
            }
        }
        // Limits both lookups to banks set up for electronic payment files, so any other bank is
        // treated as not found.
        const QString condicao = QStringLiteral("REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL");
        const QVariant nome = BuscaCampo(QStringLiteral("ORBEX_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), condicao,
                                         banco.Value());
        if (nome.isNull())
            Campo("BANCO_MODALIDADE").Clear();
        else
            Campo("BANCO_MODALIDADE").SetValue(nome);
        // The layout decides between the two tabs of bank 237 and enters most of the page rules,
        // so it has to be known before MostraTabBanco.
        leiaute_pagfor = BuscaCampo(QStringLiteral("ORBEX_FIN.BANCO"), QStringLiteral("LEIAUTE_PAGFOR"), QStringLiteral("CODIGO_BANCO"),
                                    condicao, banco.Value())
                             .toString();
        // A missing layout covers the unknown bank as well as the bank without a payment layout.
        // The tabs are hidden so that no page of the former bank can be filled.
        if (leiaute_pagfor.trimmed().isEmpty()) {
            ui::MessageDlg(QStringLiteral("Banco não Localizado! Por favor, verifique!"), ui::MsgDlgType::Error, ui::mbOK);
            for (int i = 0; i < PageControl1->PageCount(); ++i) PageControl1->Pages(i)->SetTabVisible(false);
            db::Abort();
        }
    }
    // Placed after the layout has been stored, and reached by blank banks too.
    MostraTabBanco();
}

// Searches by name among the banks for electronic payment and returns the code, which is column 2
// of the list.
void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton6Click(ui::TObject*) {
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = {
        QStringLiteral("SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM ORBEX_FIN.BANCO"),
        QStringLiteral(" WHERE REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL AND UPPER(NOME) LIKE UPPER(:WordSearch) ORDER BY NOME"),
    };
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull()) return;
    // Entered after a bank has been chosen; closing the search without one leaves the record as it
    // is.
    if (!EmEdicaoOuInsercao()) Registro().Edit();
    Campo("CODIGO_BANCO_MODALIDADE").SetValue(codigo);
    // The value is set from code, so the exit is called to load the layout and switch the tab.
    DBEdit2Exit(DBEdit2);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton7Click(ui::TObject*) {
    // The window is released even if an error ends the dialog.
    auto* bancos = ui::Create<TF_Banco>(nullptr);
    forms::ExecutaEDepois([bancos] { bancos->ShowModal(); }, [bancos] { bancos->Free(); });
}

// ---- Serial barcode reader -----------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreLeitorCodBar() {
    // The port is closed before its settings are changed, since the window may be shown again
    // while it is open.
    ComPortLeitor->Close();
    forms::ConfiguraLeitorEstacao(Q_ParametroPerifericos, *ComPortLeitor, ComDataPacketLeitor, {}, QStringLiteral("\r\n"));
}

// Puts a scanned code into the entry that belongs to the current bank, layout and modality,
// whichever control has the focus.
void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(const QString& texto) {
    const QString codigo = texto.trimmed();
    if (MainTable == nullptr || !Registro().Active()) return;
    const int banco = Campo("CODIGO_BANCO_MODALIDADE").IsNull() ? 0 : Campo("CODIGO_BANCO_MODALIDADE").AsInteger();
    // An empty name means that no entry fits, usually because the bank has not been chosen yet,
    // and the user is told so.
    const QString nome = payables::CampoDoLeitor(banco, leiaute_pagfor, Campo("MODALIDADE_PAGAMENTO").AsString());
    if (nome.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!"), ui::MsgDlgType::Error, ui::mbOK);
        return;
    }
    // Filling the text neither checks nor splits the code; that follows with Enter or on leaving
    // the field.
    if (auto* campo = dynamic_cast<ui::TEdit*>(FindComponent(nome))) campo->SetText(codigo);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick(ui::TObject*) {
    // The reader is an optional device, so trouble with the port does not disturb the window. A
    // lost database connection is the exception and is passed on.
    try {
        ComPortLeitor->Close();
        auto* dialogo = ui::Create<TF_ConfiguraLeitor>(*ComPortLeitor);
        forms::ExecutaEDepois([dialogo] { dialogo->ShowModal(); }, [dialogo] { dialogo->Free(); });
        // The dialog may have opened the port itself; opening it twice is avoided.
        if (!ComPortLeitor->Connected()) ComPortLeitor->Open();
    } catch (const db::EConnectionLost&) {
        throw;
    } catch (const std::exception&) {
    }
}

// ---- Collection barcodes of utilities and taxes ----------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::paginaArrecadacao(const TMembroArrecadacao& m) {
    // The page must have been created by the constructor; a member whose page does not exist is
    // passed over.
    auto* pagina = dynamic_cast<ui::TTabSheet*>(FindComponent(m.pagina));
    if (pagina == nullptr) return;
    QWidget* p = pagina->ClientWidget();
    auto* radio = new ui::TRadioGroup(p, m.radio);
    radio->SetBounds(8, 2, 300, 40);
    radio->SetCaption(QStringLiteral(" Tipo Lay-Out "));
    radio->SetItems({QStringLiteral("Código de Barra"), QStringLiteral("Linha Digitável")});
    radio->SetColumns(2);
    radio->SetItemIndex(0);
    // The position is translated into the letters the adjusting method expects: "L" for the
    // typeable line, "B" for the barcode.
    radio->OnClick = [this, radio](ui::TObject*) { AjustaCamposCodBarArrecadacao(radio->ItemIndex() != 0 ? QStringLiteral("L") : QStringLiteral("B")); };
    radiosLeiaute_[m.radio] = radio;
    mdRotulo(p, QStringLiteral("Código de Barras"), 8, 54);
    // Unlike the boleto entry this field is bound to the record, so the code is stored as typed
    // and checked on leaving.
    auto* codigo = mdCampo<ui::TDBEdit>(p, m.campo, QStringLiteral("CODIGO_BARRA_BOLETO"), 130, 52, 360);
    codigo->SetMaxLength(48);
    codigo->OnExit = [this, m](ui::TObject*) { CodigoArrecadacaoExit(m); };
    // Sicoob's lamp has a member and a handler of its own; the others use the default handler of
    // ledLeitor.
    if (m.banco == 756) {
        ComLedCtoSicoob = ledLeitor(p, QStringLiteral("ComLedCtoSicoob"), m.campo, 540, 56, false);
        ComLedCtoSicoob->OnChange = [this](ui::TObject* s, bool v) { ComLedCtoSicoobChange(s, v); };
    } else {
        ledLeitor(p, QStringLiteral("ComLed") + m.campo, m.campo, 540, 56, false);
    }
    auto* limpaBarra = mdBotao(p, m.limpaBarra, QStringLiteral("X"), 494, 51);
    // Empties the display and the column. The column is cleared while the record is being edited.
    limpaBarra->OnClick = [this, codigo](ui::TObject*) {
        codigo->SetText({});
        if (codigo->CanFocus()) codigo->SetFocus();
        if (EmEdicaoOuInsercao()) Campo("CODIGO_BARRA_BOLETO").Clear();
    };
    mdRotulo(p, QStringLiteral("Linha Digitável"), 8, 82);
    QList<ui::TDBEdit*> blocos;
    // The typeable line of a collection document has four blocks of 12 characters, 48 in all.
    // Block i is bound to the column numbered i + 1 and placed 92 further to the right, at 130,
    // 222, 314 and 406.
    for (int i = 0; i < m.blocos.size(); ++i) {
        auto* b = mdCampo<ui::TDBEdit>(p, m.blocos[i], QStringLiteral("LINHA_DIGITAVEL_BLOCO") + QString::number(i + 1), 130 + i * 92, 80, 88);
        b->SetMaxLength(12);
        // The block is captured too, so the exit knows which one is to be checked and where to
        // return the focus.
        b->OnExit = [this, m, b](ui::TObject*) { BlocoArrecadacaoExit(m, b); };
        blocos << b;
    }
    auto* limpaLinha = mdBotao(p, m.limpaLinha, QStringLiteral("X"), 500, 79);
    limpaLinha->OnClick = [this, blocos](ui::TObject*) {
        // The fields are emptied whatever the state; the columns of the line and of its blocks
        // follow if the record is being edited.
        for (ui::TDBEdit* b : blocos) b->SetText({});
        if (EmEdicaoOuInsercao()) {
            Campo("LINHA_DIGITAVEL_BOLETO").Clear();
            // The temporary byte array lives until the end of the statement, so its pointer is
            // valid for the call of Campo.
            for (int i = 1; i <= 4; ++i) Campo(QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i).toLatin1().constData()).Clear();
        }
    };
    mdRotulo(p, QStringLiteral("Vencimento"), 8, 110);
    mdCampo<ui::TDBEdit>(p, m.vencimento, QStringLiteral("DATA_VENCIMENTO_BOLETO"), 130, 108, 90);
    mdRotulo(p, QStringLiteral("Valor"), 240, 110);
    auto* valor = mdCampo<ui::TDBEdit>(p, m.valor, QStringLiteral("VALOR"), 290, 108, 110);
    // The amount is part of the barcode and comes from there, so it is not typed.
    valor->SetReadOnly(true);
    valor->SetColor(ui::clBtnFace);
    // The newer banks' collection pages mark an FGTS payment here.
    const char* fgts = m.banco == 756 ? "CkBPgtoFGTSSicoob" : m.banco == 637 ? "cxDBCheckBox1" : m.banco == 41 ? "cxDBCheckBox2" : nullptr;
    if (fgts != nullptr) checkFgts(p, QString::fromLatin1(fgts))->SetBounds(8, 138, 180, 17);
}

QDate TF_Titulo_Pagar_Detalhe_Modalidade::DataEmissaoTitulo() const {
    // An invalid date stands for a missing title or an empty issue date. The barcode functions
    // receive it together with the code.
    if (F_Titulo_Pagar == nullptr) return {};
    const db::Field* f = F_Titulo_Pagar->Q_TituloPagar.FindField(QStringLiteral("DATA_EMISSAO"));
    return f == nullptr || f->IsNull() ? QDate() : f->AsDateTime().date();
}

// Leaving the barcode: exactly 44 digits with the right general digit, then the blocks,
// the line, the value and a due date the barcode carries.
void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoArrecadacaoExit(const TMembroArrecadacao& m) {
    if (MainTable == nullptr || !Registro().Active()) return;
    // Found by the member's name, since one method serves the collection pages of all banks.
    auto* campo = dynamic_cast<ui::TDBEdit*>(FindComponent(m.campo));
    const QString codigo = campo->Text().trimmed();
    // An empty field may be left without a message.
    if (codigo.isEmpty()) return;
    TCodBarFEBRABAN c;
    // Splitting also checks the code. It is done before the first write, so a refused barcode
    // changes none of the derived columns.
    try {
        c = DecompoeCodigoBarraArrecadacao(codigo, DataEmissaoTitulo());
    } catch (const ECodigoRecusado& e) {
        ui::MessageDlg(e.Mensagem(), ui::MsgDlgType::Error, ui::mbOK);
        if (campo->CanFocus()) campo->SetFocus();
        db::Abort();
    }
    if (!EmEdicaoOuInsercao()) Registro().Edit();
    // The due date is written when the barcode contains one; otherwise a date entered by hand
    // remains. It is stored at midnight.
    if (c.DataVencimento.isValid()) Campo("DATA_VENCIMENTO_BOLETO").SetAsDateTime(QDateTime(c.DataVencimento, QTime(0, 0)));
    const QStringList blocos = {c.linhaDigitavelBloco1, c.linhaDigitavelBloco2, c.linhaDigitavelBloco3, c.linhaDigitavelBloco4};
    for (int i = 0; i < 4; ++i) Campo(QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i + 1).toLatin1().constData()).SetAsString(blocos[i]);
    // The four blocks joined without separators, 48 digits for four blocks of 12.
    Campo("LINHA_DIGITAVEL_BOLETO").SetAsString(blocos.join(QString()));
    Campo("VALOR").SetAsFloat(c.Valor);
    // Santander keeps the amount in a second column as well.
    if (m.santander) Campo("VALOR_DOCUMENTO").SetAsFloat(c.Valor);
    // A due date taken from the barcode cannot be changed by hand; without one the field is open
    // for entry.
    if (auto* vencimento = dynamic_cast<ui::TDBEdit*>(FindComponent(m.vencimento))) vencimento->SetReadOnly(c.DataVencimento.isValid());
}

// Leaving a block in the typeable-line layout: its length and digit; the block that
// completes the line composes the barcode, which is checked before it is written.
void TF_Titulo_Pagar_Detalhe_Modalidade::BlocoArrecadacaoExit(const TMembroArrecadacao& m, ui::TDBEdit* bloco) {
    if (MainTable == nullptr || !Registro().Active()) return;
    ui::TRadioGroup* radio = radiosLeiaute_.value(m.radio);
    // In the barcode layout the blocks are results, and leaving them needs no check.
    if (radio == nullptr || radio->ItemIndex() != 1) return;
    QStringList blocos;
    // All blocks are collected because the check of one refers to the first, and the barcode needs
    // all four.
    for (const QString& nome : m.blocos) blocos << dynamic_cast<ui::TDBEdit*>(FindComponent(nome))->Text();
    if (const std::optional<TBlocoRecusado> r = RecusaBlocoArrecadacao(bloco->Text(), blocos[0])) {
        ui::MessageDlg(r->mensagem, r->erro ? ui::MsgDlgType::Error : ui::MsgDlgType::Warning, ui::mbOK);
        QString foco = bloco->Name();
        // Some members send the user elsewhere than to the refused block: to the barcode field
        // when the first block is the trouble, or to the first block when a digit is wrong.
        if (m.focoNoCodigo && r->motivo == TRecusaBloco::Bloco1) foco = m.campo;
        if (m.focoNoCodigo && r->motivo == TRecusaBloco::Digito) foco = m.blocos[0];
        if (auto* c = dynamic_cast<ui::TControl*>(FindComponent(foco)); c != nullptr && c->CanFocus()) c->SetFocus();
        db::Abort();
    }
    // Gives an empty text until the line is complete. Each block has 11 digits of the barcode and
    // one check digit, so four of them yield 4 x 11 = 44.
    const QString codigo = CodigoBarraDosBlocos(blocos);
    if (codigo.isEmpty()) return;
    // A composed barcode that the checks refuse never reaches the record.
    try {
        DecompoeCodigoBarraArrecadacao(codigo, DataEmissaoTitulo());
    } catch (const ECodigoRecusado& e) {
        ui::MessageDlg(e.Mensagem(), ui::MsgDlgType::Error, ui::mbOK);
        if (bloco->CanFocus()) bloco->SetFocus();
        db::Abort();
    }
    if (!EmEdicaoOuInsercao()) Registro().Edit();
    // The bound field takes over the barcode, and the exit called next reads it from there to fill
    // the blocks, the value and the due date.
    Campo("CODIGO_BARRA_BOLETO").SetAsString(codigo);
    CodigoArrecadacaoExit(m);
}

// The barcode or the blocks editable by the layout; the due date locked while the
// barcode carries one; the value always read-only.
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaCamposCodBarArrecadacao(const QString& tipo) {
    // Also called from the rules and from the radio, possibly before a bank has been entered, and
    // then there is no page to adjust.
    if (MainTable == nullptr || !Registro().Active() || Campo("CODIGO_BANCO_MODALIDADE").IsNull()) return;
    const std::optional<TMembroArrecadacao> m = MembroArrecadacao(Campo("CODIGO_BANCO_MODALIDADE").AsInteger(), leiaute_pagfor);
    if (!m) return;
    const bool barra = tipo == QLatin1String("B");
    // Passes over names without a control, so a page may lack one of the fields.
    auto edita = [this](const QString& nome, bool editavel) {
        if (auto* c = dynamic_cast<ui::TControl*>(FindComponent(nome))) HabilitaEdicaoCampo(c, editavel);
    };
    edita(m->campo, barra);
    // Barcode and blocks are opposites: exactly one of the two can be edited, and the other shows
    // the derived result.
    for (const QString& b : m->blocos) edita(b, !barra);
    edita(m->vencimento, !CodigoBarraTemVencimento(Campo("CODIGO_BARRA_BOLETO").AsString(), DataEmissaoTitulo()));
    edita(m->valor, false);
}

// ---- Bank and barcode-type lookups ---------------------------------------------------

namespace {

// The supplier's bank and the barcode type of each boleto page, by its layout radio.
struct BuscaBoleto {
    // The radio's name is the key of the table; the remaining names are those of the controls that
    // buscasBoleto creates and the exit methods find again.
    const char* radio;
    const char* bancoCampo;
    const char* bancoRotulo;
    const char* bancoBusca;
    const char* tipoCampo;
    const char* tipoRotulo;
    const char* tipoBusca;
    const char* cadastro;
};
// Names follow no common rule, including the case of single letters, and are used literally by
// FindComponent. The creating and the finding code share this table, so a name has to be changed
// here alone unless another table mentions it.
const BuscaBoleto kBuscasBoleto[] = {
    {"rgTipoLayoutBB", "dbtCodBancoFornBB", "lblBancoForn", "psqBancoBB", "dbtTipoCodBarBB", "lblTipoCodBarBB", "psqTipoCodBarBB", "cadBanco"},
    {"rg_Linha_Barra", "edBanco", "lbbanco", "B_Banco_Pagfor", "dbtTipoCodBar", "lblTipoCodBar", "psqTipoCodBar", "SpeedButton5"},
    {"rgTipoLayoutHSBC", "DBEdit13", "Label21", "SpeedButton10", "dbtTipoCodBarHSBC", "lblTipoCodBarHSBC", "psqTipoCodBarHSBC", "SpeedButton11"},
    {"rgTipoLayoutReal", "dbtCodBancoFornReal", "lblBancoFornReal", "psqBancoReal", "dbtTipoCodBarReal", "lblTipoCodBarReal", "psqTipoCodBarReal",
     "SpeedButton15"},
    {"rgTipoLayoutUnb", "dbtCodBancoFornUnb", "lblBancoFornUnb", "psqBancoUnb", "dbtTipoCodBarUnb", "lblTipoCodBarUnb", "psqTipoCodBarUnb",
     "SpeedButton17"},
    {"rgTipoLayoutCtb", "dbtCodBancoFornCtb", "lblBancoFornCtb", "psqBancoCtb", "dbtTipoCodBarCtb", "lblTipoCodBarCtb", "psqTipoCodBarCtb",
     "SpeedButton19"},
    {"rgTipoLayoutItau", "dbtCodBancoFornItau", "lblBancoFornItau", "psqBancoItau", "dbtTipoCodBarItau", "lblTipoCodBarItau", "psqTipoCodBarItau",
     "SpeedButton21"},
    {"rgTipoLayoutSantander", "dbtCodBancoFornSantander", "lblBancoFornSantander", "psqBancoSantander", "dbtTipoCodBarSantander",
     "lblTipoCodBarSantander", "psqTipoCodBarSantander", "SpeedButton14"},
    {"rgTipoLayoutBradesco", "dbtCodBancoFornBradesco", "lblBancoFornBradesco", "psqBancoBradesco1", "dbtTipoCodBarBradesco",
     "lblTipoCodBarBradesco", "psqTipoCodBarbradesco", "SpeedButton25"},
    {"RdGTipoLayoutSicoob", "DBEdtCodBancoFornSicoob", "LblBancoFornSicoob", "SpBBancoFornSicoob", "DBEdTipoCodBarSicoob",
     "LblTipoCodigoBarraSicoob", "SpBTipoCodigoBarraSicoob", "SpeedButton31"},
    {"rgpSofisaTipoLayout", "edtSofisaBancoFornecedorTT", "LblBancoFornSofisa", "btnSofisaBancoTT", "edtSofisaTipoCodBarraTT",
     "LblTipoCodigoBarraSofisa", "btnSofisaTipoCodigoBarra", "SpeedButton36"},
    {"rgpBanrisulTipoLayout", "edtBanrisulBancoFornecedorTT", "LblBancoFornBanrisul", "btnBanrisulBancoTT", "edtBanrisulTipoCodBarraTT",
     "LblTipoCodigoBarraBanrisul", "btnBanrisulTipoCodigoBarra", "SpeedButton35"},
};

// Returns a pointer into the constant table, which stays valid, or null when the radio has no
// entry.
const BuscaBoleto* buscaDoRadio(const QString& radio) {
    for (const BuscaBoleto& b : kBuscasBoleto)
        if (radio == QLatin1String(b.radio)) return &b;
    return nullptr;
}

// The three newest tabs let a failed lookup reach the error window; the others keep
// the label as it was.
bool falhaAparece(const QString& radio) {
    // Decides what the catch blocks of the two exits do with an error: pass it on or drop it.
    return radio == QLatin1String("RdGTipoLayoutSicoob") || radio == QLatin1String("rgpSofisaTipoLayout") ||
           radio == QLatin1String("rgpBanrisulTipoLayout");
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::buscasBoleto(QWidget* pai, const TMembroBoleto& m) {
    // A page without an entry gets neither bank nor type fields.
    const BuscaBoleto* b = buscaDoRadio(m.radio);
    if (b == nullptr) return;
    mdRotulo(pai, QStringLiteral("Banco"), 8, 10);
    // Bound to the bank to be credited, the same column the credit page shows, so both pages
    // agree.
    auto* banco = mdCampo<ui::TDBEdit>(pai, QString::fromLatin1(b->bancoCampo), QStringLiteral("CODIGO_BANCO_FORNECEDOR"), 60, 8, 40);
    auto* buscaBanco = mdBotao(pai, QString::fromLatin1(b->bancoBusca), QStringLiteral("..."), 102, 7);
    // Name and description are plain labels without a column, filled by BancoBoletoExit and
    // TipoBoletoExit.
    auto* nome = new ui::TLabel(pai, QString::fromLatin1(b->bancoRotulo));
    nome->SetBounds(128, 11, 150, 13);
    nome->SetCaption({});
    mdRotulo(pai, QStringLiteral("Tipo"), 290, 10);
    auto* tipo = mdCampo<ui::TDBEdit>(pai, QString::fromLatin1(b->tipoCampo), QStringLiteral("ID_TIPO_CODBAR"), 320, 8, 40);
    auto* buscaTipo = mdBotao(pai, QString::fromLatin1(b->tipoBusca), QStringLiteral("..."), 362, 7);
    auto* descricao = new ui::TLabel(pai, QString::fromLatin1(b->tipoRotulo));
    descricao->SetBounds(388, 11, 160, 13);
    descricao->SetCaption({});
    auto* cadastro = mdBotao(pai, QString::fromLatin1(b->cadastro), QStringLiteral("Cadastrar Bancos"), 600, 7, 110);
    cadastro->OnClick = [this](ui::TObject* s) { SpeedButton7Click(s); };
    banco->OnExit = [this, m](ui::TObject*) { BancoBoletoExit(m); };
    tipo->OnExit = [this, m](ui::TObject*) { TipoBoletoExit(m); };
    // The search stores the bank and then runs the page's exit, exactly as if the code had been
    // typed.
    buscaBanco->OnClick = [this, banco, m](ui::TObject*) { BuscaBanco(banco, [this, m] { BancoBoletoExit(m); }); };
    buscaTipo->OnClick = [this, m](ui::TObject*) { BuscaTipoCodBar(m); };
    // Sicoob's type field does not react to F3; its button still works.
    const bool semF3Tipo = m.radio == QLatin1String("RdGTipoLayoutSicoob");
    // F3 is tied to the field being enabled here, while for the type the state and visibility of
    // the button count.
    banco->OnKeyDown = [banco, buscaBanco](ui::TObject*, int& Key, ui::TShiftState) {
        if (Key == ui::VK_F3 && banco->Enabled()) buscaBanco->Click();
    };
    if (!semF3Tipo)
        tipo->OnKeyDown = [buscaTipo](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key == ui::VK_F3 && buscaTipo->Enabled() && buscaTipo->Visible()) buscaTipo->Click();
        };
}

// The type marked as default for a bank. If several are marked, the lowest id is taken; if none
// is, the result is 0, which the caller treats as no proposal.
QVariant TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarPadrao(const QVariant& banco) const {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG #6018 */ ID_TIPO_CODBAR FROM ORBEX_FIN.TIPO_CODBAR"),
             QStringLiteral(" WHERE CODIGO_BANCO = CAST(:banco AS NUMERIC) AND CODIGO_BARRA_PADRAO = 1 ORDER BY ID_TIPO_CODBAR")};
    q.ParamByName(QStringLiteral("banco")).SetAsString(banco.toString());
    q.Open();
    return q.IsEmpty() ? QVariant(0) : q.Fields(0).Value();
}

// Leaving a boleto page's supplier bank: its name, and a changed bank proposes its own
// default barcode type (an unchanged one keeps the type the user chose).
void TF_Titulo_Pagar_Detalhe_Modalidade::BancoBoletoExit(const TMembroBoleto& m) {
    if (MainTable == nullptr || !Registro().Active()) return;
    const BuscaBoleto* b = buscaDoRadio(m.radio);
    auto* campo = dynamic_cast<ui::TDBEdit*>(FindComponent(QString::fromLatin1(b->bancoCampo)));
    auto* nome = dynamic_cast<ui::TLabel*>(FindComponent(QString::fromLatin1(b->bancoRotulo)));
    // A missing bank is looked up as 0.
    const QVariant banco = Campo("CODIGO_BANCO_FORNECEDOR").IsNull() ? QVariant(0) : Campo("CODIGO_BANCO_FORNECEDOR").Value();
    try {
        // The name is just information, so on most tabs a failed lookup keeps the old label and
        // the exit goes on.
        nome->SetCaption(BuscaCampo(QStringLiteral("ORBEX_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), {}, banco).toString());
    } catch (const db::EConnectionLost&) {
        throw;
    } catch (const std::exception&) {
        if (falhaAparece(m.radio)) throw;
    }
    // Bradesco reports an unknown bank and returns the focus but does not abort, so the barcode
    // type is still processed.
    if (m.radio == QLatin1String("rgTipoLayoutBradesco") && nome->Caption().isEmpty() && !campo->Text().trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Banco não encontrado. Verifique!"), ui::MsgDlgType::Error, ui::mbOK);
        if (campo->CanFocus()) campo->SetFocus();
    }
    // Compared with the bank noted at showing or at the last change. With 341 noted, leaving the
    // field with 341 keeps the type; entering 33 counts as a change and brings the default of 33.
    const bool mudou = !campo->Text().trimmed().isEmpty() && Campo("CODIGO_BANCO_FORNECEDOR").Value() != NovoCodBanco;
    // An unchanged bank without a type goes on, so that the type is proposed for it as well.
    if (!mudou && !Campo("ID_TIPO_CODBAR").AsString().isEmpty()) {
        TipoBoletoExit(m);
        return;
    }
    const QVariant padrao = TipoCodBarPadrao(Campo("CODIGO_BANCO_FORNECEDOR").Value());
    // The new bank becomes the reference, and leaving the field once more does not replace a type
    // chosen since.
    NovoCodBanco = Campo("CODIGO_BANCO_FORNECEDOR").Value();
    // Without a default type the present one stays, and the record is not put into edit.
    if (padrao.toLongLong() > 0) {
        if (!EmEdicaoOuInsercao()) Registro().Edit();
        Campo("ID_TIPO_CODBAR").SetValue(padrao);
    }
    // Shows the description of the type and rebuilds the grid, which depends on it.
    TipoBoletoExit(m);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoBoletoExit(const TMembroBoleto& m) {
    if (MainTable == nullptr || !Registro().Active()) return;
    const BuscaBoleto* b = buscaDoRadio(m.radio);
    // A barcode type belongs to a bank and cannot be looked up without one, hence the message, the
    // focus on the bank field and the abort.
    if (Campo("CODIGO_BANCO_FORNECEDOR").AsString().isEmpty()) {
        ui::MessageBox(QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!"), QStringLiteral(".:: Advertência ::."),
                       ui::MB_OK | ui::MB_ICONWARNING);
        if (auto* campo = dynamic_cast<ui::TDBEdit*>(FindComponent(QString::fromLatin1(b->bancoCampo))); campo != nullptr && campo->CanFocus())
            campo->SetFocus();
        db::Abort();
    }
    auto* descricao = dynamic_cast<ui::TLabel*>(FindComponent(QString::fromLatin1(b->tipoRotulo)));
    // The grid is rebuilt after the lookup in any case, even when an error is passed on.
    forms::ExecutaEDepois(
        [&] {
            try {
                // The type is looked for under this bank, so a type of another bank gives an empty
                // description.
                db::Query q(db::Data_Base());
                q.SQL = {QStringLiteral("SELECT /*PRG #6018 */ DESCRICAO FROM ORBEX_FIN.TIPO_CODBAR"),
                         QStringLiteral(" WHERE ID_TIPO_CODBAR = CAST(:tipo AS NUMERIC) AND CODIGO_BANCO = CAST(:banco AS NUMERIC)")};
                // A record without a type asks for 0 instead of a null, which could not be
                // compared.
                q.ParamByName(QStringLiteral("tipo")).SetAsString(Campo("ID_TIPO_CODBAR").IsNull() ? QStringLiteral("0")
                                                                                                  : Campo("ID_TIPO_CODBAR").AsString());
                q.ParamByName(QStringLiteral("banco")).SetAsString(Campo("CODIGO_BANCO_FORNECEDOR").AsString());
                q.Open();
                descricao->SetCaption(q.IsEmpty() ? QString() : q.Fields(0).AsString());
            } catch (const db::EConnectionLost&) {
                throw;
            } catch (const std::exception&) {
                if (falhaAparece(m.radio)) throw;
            }
        },
        [&] { MontaGradeBoleto(); });
}

// The bank search of any bank field: the chosen code goes into the record's supplier
// bank and the field's own exit runs.
void TF_Titulo_Pagar_Detalhe_Modalidade::BuscaBanco(ui::TDBEdit* campo, const std::function<void()>& saida) {
    // The field passed in gets the focus; the code itself goes into CODIGO_BANCO_FORNECEDOR, to
    // which the bank fields are bound. No filter on electronic payment applies, because the
    // credited bank may be any.
    if (campo->CanFocus()) campo->SetFocus();
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = {
        QStringLiteral("SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM ORBEX_FIN.BANCO"),
        QStringLiteral(" WHERE UPPER(NOME) LIKE UPPER(:WordSearch) ORDER BY NOME"),
    };
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull()) return;
    if (!EmEdicaoOuInsercao()) Registro().Edit();
    Campo("CODIGO_BANCO_FORNECEDOR").SetValue(codigo);
    // Run after the column has been written, because the exit reads the bank from the record.
    saida();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BuscaTipoCodBar(const TMembroBoleto& m) {
    const BuscaBoleto* b = buscaDoRadio(m.radio);
    auto* tipo = dynamic_cast<ui::TDBEdit*>(FindComponent(QString::fromLatin1(b->tipoCampo)));
    if (tipo->CanFocus()) tipo->SetFocus();
    // On Banco do Brasil's page the search is not opened without a bank: the focus goes to the
    // bank field and the action ends without a message.
    if (m.radio == QLatin1String("rgTipoLayoutBB") && Campo("CODIGO_BANCO_FORNECEDOR").AsString().isEmpty()) {
        if (auto* banco = dynamic_cast<ui::TDBEdit*>(FindComponent(QString::fromLatin1(b->bancoCampo))); banco->CanFocus()) banco->SetFocus();
        db::Abort();
    }
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = {
        QStringLiteral("SELECT DESCRICAO \"Descrição\", ID_TIPO_CODBAR \"Código\" FROM ORBEX_FIN.TIPO_CODBAR"),
        QStringLiteral(" WHERE CODIGO_BANCO = CAST(:banco AS NUMERIC) AND UPPER(DESCRICAO) LIKE UPPER(:WordSearch) ORDER BY DESCRICAO"),
    };
    // Set after the SQL, as assigning the text is what creates the parameter.
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("banco")).SetAsString(Campo("CODIGO_BANCO_FORNECEDOR").AsString());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull()) return;
    if (!EmEdicaoOuInsercao()) Registro().Edit();
    Campo("ID_TIPO_CODBAR").SetValue(codigo);
    // Fetches the description of the chosen type and rebuilds the grid.
    TipoBoletoExit(m);
}

// The credit pages' supplier bank: A refreshes the name (a failure reaches the error
// window), B refuses a bank that is not registered, C refreshes it ignoring failures.
void TF_Titulo_Pagar_Detalhe_Modalidade::BancoCreditoExit(ui::TDBEdit* campo, char variante) {
    if (MainTable == nullptr || !Registro().Active()) return;
    db::Field& banco = Campo("CODIGO_BANCO_FORNECEDOR");
    // A lambda, because each variant treats a missing name and an error differently.
    auto nomeDoBanco = [&] {
        return BuscaCampo(QStringLiteral("ORBEX_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), {}, banco.Value());
    };
    // Writes while the record is being edited, so leaving the field of a displayed record changes
    // nothing.
    auto escreveNome = [this](const QVariant& nome) {
        if (!EmEdicaoOuInsercao()) return;
        if (nome.isNull())
            Campo("BANCO_CREDITO").Clear();
        else
            Campo("BANCO_CREDITO").SetValue(nome);
    };
    switch (variante) {
    case 'A':
        // Variant A: a blank bank clears the name without a lookup.
        if (banco.AsString().isEmpty()) {
            escreveNome({});
            return;
        }
        escreveNome(nomeDoBanco().toString());
        return;
    case 'B': {
        // Variant B: a blank field may be left, but a code that is not registered clears the name,
        // shows a message and aborts.
        if (campo->Text().trimmed().isEmpty()) return;
        const QVariant nome = nomeDoBanco();
        if (nome.isNull()) {
            ui::MessageDlg(QStringLiteral("Banco do Fornecedor não Localizado! Por favor, verifique!"), ui::MsgDlgType::Error, ui::mbOK);
            escreveNome({});
            db::Abort();
        }
        escreveNome(nome);
        return;
    }
    default:
        // Variant C: the name is a convenience, so errors other than a lost connection keep the
        // old one.
        try {
            escreveNome(nomeDoBanco().toString());
        } catch (const db::EConnectionLost&) {
            throw;
        } catch (const std::exception&) {
        }
    }
}

// Every credit page's bank field: its exit by variant, its search and F3.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaBancosCredito() {
    // One entry for each bank field: its name, its search button and the variant of
    // BancoCreditoExit.
    struct Credito {
        const char* campo;
        const char* busca;
        char variante;
    };
    // The names have to match those given by favorecido and by the blocks that build the
    // individual pages.
    const Credito creditos[] = {
        {"dbeCodBancoForn", "psqBancoBB1", 'A'},
        {"dbeCodBancoFornReal", "psqBancoReal1", 'A'},
        {"dbeCodBancoFornUnb", "psqBancoUnb1", 'A'},
        {"dbeCodBancoFornCtb", "psqBancoCtb1", 'A'},
        {"dbeCodBancoFornItau", "psqBancoItau1", 'A'},
        {"dbeCodBancoFornSantander", "psqBancoSantander1", 'A'},
        {"dbeCodBancoFornBradesco", "psqBancoBradesco", 'A'},
        {"edtBanrisulBancoFornecedor", "btnBanrisulBancoFornecedor", 'B'},
        {"edtSofisaBancoFornecedor", "btnSofisaBancoFornecedor", 'B'},
        {"DBEdit156", "SpeedButton29", 'B'},
        {"DBEdit19", "SpeedButton2", 'C'},
        {"DBEdit115", "SpeedButton4", 'C'},
        {"DBEdit6", "SpeedButton8", 'C'},
    };
    // Pagfor's DOC page has a search but no exit of its own: the credit page's runs.
    if (auto* doc = dynamic_cast<ui::TDBEdit*>(FindComponent(QStringLiteral("DBEdit26")))) {
        // The search writes the shared bank column, then runs the exit of the credit page's field,
        // which is bound to the same column.
        auto* busca = dynamic_cast<ui::TSpeedButton*>(FindComponent(QStringLiteral("SpeedButton3")));
        busca->OnClick = [this, doc](ui::TObject*) {
            BuscaBanco(doc, [this] {
                if (!DBEdit19->Text().trimmed().isEmpty()) DBEdit19->OnExit(DBEdit19);
            });
        };
        doc->OnKeyDown = [busca](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key == ui::VK_F3) busca->Click();
        };
    }
    for (const Credito& c : creditos) {
        auto* campo = dynamic_cast<ui::TDBEdit*>(FindComponent(QString::fromLatin1(c.campo)));
        auto* busca = dynamic_cast<ui::TSpeedButton*>(FindComponent(QString::fromLatin1(c.busca)));
        // A pair that cannot be found is passed over and its field stays without handlers.
        if (campo == nullptr || busca == nullptr) continue;
        // Copied together with the variant for the handlers, which run after the table is gone.
        const QString nome = QString::fromLatin1(c.campo);
        const char variante = c.variante;
        campo->OnExit = [this, campo, nome, variante](ui::TObject*) {
            // HSBC does nothing for a missing or zero bank, so the name already shown is kept.
            if (nome == QLatin1String("DBEdit6") && (Campo("CODIGO_BANCO_FORNECEDOR").IsNull() || Campo("CODIGO_BANCO_FORNECEDOR").AsInteger() == 0))
                return;
            BancoCreditoExit(campo, variante);
            // The boleto data of the DDA page is asked for when the credited bank is known and is
            // not 237.
            if (nome == QLatin1String("DBEdit115"))
                Panel14->SetVisible(!Campo("CODIGO_BANCO_FORNECEDOR").IsNull() && Campo("CODIGO_BANCO_FORNECEDOR").AsInteger() != 237);
            // On Banco do Brasil's tab a credit to bank 1 stays within the paying bank, so no
            // clearing house is stored.
            if (nome == QLatin1String("dbeCodBancoForn") && Campo("CODIGO_BANCO_FORNECEDOR").AsString() == QLatin1String("1") && EmEdicaoOuInsercao())
                Campo("CODIGO_COMPENSACAO").Clear();
            // Bradesco adds a message of its own when the lookup left the name empty. The focus
            // returns, but the exit does not abort.
            if (nome == QLatin1String("dbeCodBancoFornBradesco") && !campo->Text().trimmed().isEmpty() && Campo("BANCO_CREDITO").AsString().isEmpty()) {
                ui::MessageDlg(QStringLiteral("Banco não encontrado. Verifique!"), ui::MsgDlgType::Error, ui::mbOK);
                if (campo->CanFocus()) campo->SetFocus();
            }
        };
        // The exit is looked up when the search ends and is therefore the handler assigned above.
        busca->OnClick = [this, campo](ui::TObject*) { BuscaBanco(campo, [campo] { campo->OnExit(campo); }); };
        // On Real's tab F3 respects a disabled search button; the other fields click the button
        // without asking.
        const bool soHabilitado = nome == QLatin1String("dbeCodBancoFornReal");
        campo->OnKeyDown = [busca, soHabilitado](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key == ui::VK_F3 && (!soHabilitado || busca->Enabled())) busca->Click();
        };
    }
}

// ---- Tax-payment codes, layout options and field defaults --------------------------

// The INSS payment parameter of the code typed: its id and description, or the message
// and both cleared (HSBC: the description only, silently).
void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoPagamentoExit(bool hsbc) {
    if (!EmEdicaoOuInsercao()) return;
    db::Field& codigo = Campo("CODIGO_PARAMETRO_PAG_INSS");
    // Blank and "0" both mean that no payment code applies, so they are left without a lookup or a
    // message.
    if (codigo.IsNull() || codigo.AsString().trimmed().isEmpty() || codigo.AsString().trimmed() == QLatin1String("0")) return;
    // The message waits until the try block is over, so showing it is not covered by the handler
    // that drops errors.
    bool mostra = false;
    try {
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("SELECT /*PRG #6018 */ ID_PARAMETRO_PAGAMENTO_INSS, DESCRICAO FROM ORBEX_RH.PARAMETRO_PAGAMENTO_INSS"),
                 QStringLiteral(" WHERE CODIGO_PARAMETRO = :codigo")};
        // Looked up as trimmed text, so blanks around a typed code do not matter.
        q.ParamByName(QStringLiteral("codigo")).SetAsString(codigo.AsString().trimmed());
        q.Open();
        if (!q.IsEmpty()) {
            Campo("ID_PARAMETRO_PAGAMENTO_INSS").SetValue(q.Fields(0).Value());
            // The description is cut to 250 characters, as the search list also does.
            Campo("DESCRICAO_PARAMETRO_PAG_INSS").SetAsString(q.Fields(1).AsString().left(250));
        } else if (hsbc) {
            Campo("DESCRICAO_PARAMETRO_PAG_INSS").SetAsString({});
        } else {
            mostra = true;
            // Id and description go together, so an unknown code does not keep the data of the one
            // before.
            Campo("ID_PARAMETRO_PAGAMENTO_INSS").Clear();
            Campo("DESCRICAO_PARAMETRO_PAG_INSS").Clear();
        }
    } catch (const db::EConnectionLost&) {
        throw;
    } catch (const std::exception&) {
    }
    // The code typed remains in its field, and leaving is not prevented.
    if (mostra) ui::MessageDlg(QStringLiteral("Atenção! \rCódigo de Pagamento não localizado!"), ui::MsgDlgType::Error, ui::mbOK);
}

// The search by description returns the code, here column 1. The flag is handed on so that the
// exit reacts in HSBC's or in the general way.
void TF_Titulo_Pagar_Detalhe_Modalidade::BuscaCodigoPagamento(ui::TDBEdit* campo, bool hsbc) {
    if (campo->CanFocus()) campo->SetFocus();
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = {
        QStringLiteral("SELECT CODIGO_PARAMETRO \"Código\", SUBSTR(DESCRICAO, 1, 250) \"Descrição\" FROM ORBEX_RH.PARAMETRO_PAGAMENTO_INSS"),
        QStringLiteral(" WHERE UPPER(DESCRICAO) LIKE UPPER(:WordSearch) ORDER BY CODIGO_PARAMETRO"),
    };
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull()) return;
    if (!EmEdicaoOuInsercao()) Registro().Edit();
    Campo("CODIGO_PARAMETRO_PAG_INSS").SetAsString(codigo.toString());
    // Fills the id and the description that belong to the chosen code.
    CodigoPagamentoExit(hsbc);
}

// A column of the record from the fixed GPS list (Unibanco), searched without a word.
void TF_Titulo_Pagar_Detalhe_Modalidade::BuscaGps(ui::TDBEdit* campo, int coluna, const char* destino) {
    // One fixed list serves two fields: the caller names the column to return and the record
    // column that receives it.
    if (campo->CanFocus()) campo->SetFocus();
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = {SQL_TipoDocUnb};
    F_PesquisaGlobal->ResultField = coluna;
    // The list contains no :WordSearch parameter, so it is shown whole.
    F_PesquisaGlobal->WordSearch = false;
    const QVariant valor = F_PesquisaGlobal->Open();
    if (valor.isNull()) return;
    if (!EmEdicaoOuInsercao()) Registro().Edit();
    Campo(destino).SetAsString(valor.toString());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaCodigosPagamento() {
    // Field, button and whether HSBC's milder treatment of an unknown code applies.
    struct Codigo {
        const char* campo;
        const char* busca;
        bool hsbc;
    };
    const Codigo codigos[] = {
        {"DBEdit11", "SpeedButton9", true},
        {"dbtCodigoPagamentoItau", "psqCodigoPagamentoItau", false},
        {"dbtCodigoPagamentoBradesco", "psqCodigoPagamentoBradesco", false},
        {"edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento", false},
        {"edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento", false},
        {"Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob", false},
    };
    // Fields and buttons are found by name; a pair that is incomplete is passed over.
    for (const Codigo& c : codigos) {
        auto* campo = dynamic_cast<ui::TDBEdit*>(FindComponent(QString::fromLatin1(c.campo)));
        auto* busca = dynamic_cast<ui::TSpeedButton*>(FindComponent(QString::fromLatin1(c.busca)));
        if (campo == nullptr || busca == nullptr) continue;
        const bool hsbc = c.hsbc;
        campo->OnExit = [this, hsbc](ui::TObject*) { CodigoPagamentoExit(hsbc); };
        busca->OnClick = [this, campo, hsbc](ui::TObject*) { BuscaCodigoPagamento(campo, hsbc); };
        // HSBC's button is clicked on F3 in any case; on the other pages it has to be enabled and
        // visible, because the group rules may have taken it away.
        campo->OnKeyDown = [busca, hsbc](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key == ui::VK_F3 && (hsbc || (busca->Enabled() && busca->Visible()))) busca->Click();
        };
    }
    // These four exist on Unibanco's tax page and are used without a test, so that page must have
    // been built.
    auto* receita = dynamic_cast<ui::TDBEdit*>(FindComponent(QStringLiteral("dbeCodReceitaUnb")));
    auto* documento = dynamic_cast<ui::TDBEdit*>(FindComponent(QStringLiteral("dbeTipoDocUnb")));
    auto* gps = dynamic_cast<ui::TSpeedButton*>(FindComponent(QStringLiteral("psqCodPagGPSUnb")));
    auto* tipoDoc = dynamic_cast<ui::TSpeedButton*>(FindComponent(QStringLiteral("psqTipoDocUnb")));
    // The same list supplies the revenue code from column 1 and the document type from column 3.
    gps->OnClick = [this, receita](ui::TObject*) { BuscaGps(receita, 1, "CODIGO_RECEITA_TRIBUTO"); };
    tipoDoc->OnClick = [this, documento](ui::TObject*) { BuscaGps(documento, 3, "TIPO_DOCUMENTO"); };
    // F3 follows the visibility of the button, since the GPS search is offered for some taxes
    // only.
    receita->OnKeyDown = [gps](ui::TObject*, int& Key, ui::TShiftState) {
        if (Key == ui::VK_F3 && gps->Visible()) gps->Click();
    };
    documento->OnKeyDown = [tipoDoc](ui::TObject*, int& Key, ui::TShiftState) {
        if (Key == ui::VK_F3 && tipoDoc->Visible()) tipoDoc->Click();
    };
    // Banrisul's clearing house: PIX only for "Transferências via PIX".
    rgpBanrisulCamaraCompensacao->OnClick = [this](ui::TObject*) { rgpBanrisulCamaraCompensacaoClick(); };
}

ui::TDBRadioGroup* TF_Titulo_Pagar_Detalhe_Modalidade::GrupoCompensacao(int banco) const {
    // Gives null for a bank without such a group, and callers test for that.
    return banco == 41 ? rgpBanrisulCamaraCompensacao : banco == 637 ? rgpSofisaCamaraCompensacao : banco == 756 ? cxDBRadioGroup28 : nullptr;
}

// Opens the PIX fields when PIX is chosen, empties the key for any modality other than a PIX
// transfer, and refuses PIX there.
void TF_Titulo_Pagar_Detalhe_Modalidade::rgpBanrisulCamaraCompensacaoClick() {
    const bool pix = rgpBanrisulCamaraCompensacao->ItemIndex() == 2;
    // A disabled group was set by the rules and not by the user, so the PIX fields keep the state
    // the rules gave them.
    if (rgpBanrisulCamaraCompensacao->Enabled()) {
        pnlBanrisulPix->SetEnabled(pix);
        ckb_Banrisul_tipo_chave_pix->SetEnabled(pix);
        ckb_Banrisul_tipo_conta_pix->SetEnabled(pix);
        edt_Banrisul_chave_pix->SetReadOnly(!pix);
    }
    if (MainTable == nullptr || !Registro().Active()) return;
    const bool transferenciaPix = Campo("MODALIDADE_PAGAMENTO").AsString() == QLatin1String("45");
    // Key and type have no use outside a PIX transfer and are not to be stored with it.
    if (!transferenciaPix && EmEdicaoOuInsercao()) {
        Campo("CHAVE_PIX").Clear();
        Campo("TIPO_CHAVE").Clear();
    }
    // The choice is refused right at the click; Grava repeats the test for a value that got there
    // in another way.
    if (pix && !transferenciaPix) {
        ui::MessageBox(QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""),
                       QStringLiteral(".:: Opção Não Disponível ::."), ui::MB_OK | ui::MB_ICONINFORMATION);
        db::Abort();
    }
}

// The branch's name from the fixed list, the code a bound value.
void TF_Titulo_Pagar_Detalhe_Modalidade::FilialCitiBankExit() {
    auto* nome = dynamic_cast<ui::TLabel*>(FindComponent(QStringLiteral("lblFilialCitiBank")));
    // Without a branch, or without an open record, the name of the former one must not remain.
    if (MainTable == nullptr || !Registro().Active() || Campo("CODIGO_FILIAL").AsString().isEmpty()) {
        nome->SetCaption({});
        return;
    }
    db::Query q(db::Data_Base());
    // The fixed list is used as a derived table and filtered by its quoted column names, which
    // have to match the headings in that list exactly.
    q.SQL = {QStringLiteral("SELECT \"Filial\" FROM (") + SQL_FilialCitiBank + QStringLiteral(") F WHERE \"Código\" = :codigo")};
    q.ParamByName(QStringLiteral("codigo")).SetAsString(Campo("CODIGO_FILIAL").AsString());
    q.Open();
    // An unknown code leaves the label empty; there is no message.
    nome->SetCaption(q.IsEmpty() ? QString() : q.Fields(0).AsString());
}

// A favoured party typed by name is taken for a person until its kind is chosen.
void TF_Titulo_Pagar_Detalhe_Modalidade::FavorecidoNomeExit() {
    // Works on the name in the record and just while it is being edited; an empty name proposes
    // nothing.
    if (EmEdicaoOuInsercao() && !Campo("RAZAO_SOCIAL_FAVORECIDO").AsString().isEmpty())
        Campo("TIPO_PESSOA_FAVORECIDO").SetAsString(QStringLiteral("F"));
}

// The reader's lamp beside a barcode field, with its caption. A lamp without a handler of
// its own name only updates its caption.
ui::TComLed* TF_Titulo_Pagar_Detalhe_Modalidade::ledLeitor(QWidget* pai, const QString& nome, const QString& campo, int left, int top,
                                                           bool desativado) {
    auto* led = new ui::TComLed(pai, nome);
    led->SetBounds(left, top, 12, 12);
    // The default handler. Lamps with a method of their own get theirs assigned by the caller
    // afterwards.
    led->OnChange = [this](ui::TObject* s, bool v) { RotuloLed(s, v); };
    auto* rotulo = new ui::TLabel(pai, QStringLiteral("lblLeitor") + campo);
    rotulo->SetBounds(left + 18, top, 0, 13);
    // The initial caption, replaced at the first change of the connection.
    rotulo->SetCaption(desativado ? QStringLiteral("Leitor CodBar desativado") : QStringLiteral("Leitor CodBar"));
    // The map connects a lamp with its label and is also the list of lamps that the port's
    // connection event goes through.
    LedsLeitor.insert(led, rotulo);
    return led;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::RotuloLed(ui::TObject* led, bool ligado) {
    // A sender that is not a registered lamp has no label and is ignored.
    if (ui::TLabel* rotulo = LedsLeitor.value(dynamic_cast<ui::TComLed*>(led)))
        rotulo->SetCaption(ligado ? QStringLiteral("Leitor CodBar ativado") : QStringLiteral("Leitor CodBar desativado"));
}

// The named handlers from here to the Sicoob ones all pass on to RotuloLed. They exist because the
// lamps are connected through pointers to individual methods.
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed1Change(ui::TObject* Sender, bool ValueState) { RotuloLed(Sender, ValueState); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed2Change(ui::TObject* Sender, bool ValueState) { RotuloLed(Sender, ValueState); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed3Change(ui::TObject* Sender, bool ValueState) { RotuloLed(Sender, ValueState); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed4Change(ui::TObject* Sender, bool ValueState) { RotuloLed(Sender, ValueState); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed5Change(ui::TObject* Sender, bool ValueState) { RotuloLed(Sender, ValueState); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed6Change(ui::TObject* Sender, bool ValueState) { RotuloLed(Sender, ValueState); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed7Change(ui::TObject* Sender, bool ValueState) { RotuloLed(Sender, ValueState); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed8Change(ui::TObject* Sender, bool ValueState) { RotuloLed(Sender, ValueState); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLedSicoobChange(ui::TObject* Sender, bool ValueState) { RotuloLed(Sender, ValueState); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLedCtoSicoobChange(ui::TObject* Sender, bool ValueState) { RotuloLed(Sender, ValueState); }

// Leaving the DDA account type proposes the document type when that group is offered.
void TF_Titulo_Pagar_Detalhe_Modalidade::cxDBRadioGroup10Exit() {
    // If the document group is hidden, there is nothing to propose and the focus moves on
    // normally.
    if (!cxDBRadioGroup18->Visible() || !EmEdicaoOuInsercao()) return;
    // A document type already chosen is kept; the focus goes to the group either way.
    if (Campo("TIPO_DOCUMENTO").IsNull()) Campo("TIPO_DOCUMENTO").SetAsString(QStringLiteral("01"));
    if (cxDBRadioGroup18->CanFocus()) cxDBRadioGroup18->SetFocus();
}

// The DOC or TED kind decides which purpose group is offered.
void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Click() {
    // Index 1 is the item for the same holder, stored as "D". With nothing selected the full list
    // of purposes is offered.
    const bool mesma = AdrockRadioGroup2->ItemIndex() == 1;
    // The two groups occupy the same place and write the same column, so exactly one of them is
    // visible.
    AdrockRadioGroup3->SetVisible(!mesma);
    AdrockRadioGroup4->SetVisible(mesma);
}
