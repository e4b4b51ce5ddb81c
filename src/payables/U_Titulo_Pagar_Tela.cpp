// The payable-title list shown as a screen of its own: the search bar over the titles,
// the text search it adds to the list statement and the grid with its colours. The
// callers of the opening protocol keep the list hidden and never reach these.

#include <QLocale>
#include <QPainter>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/PainelPesquisaTitulos.h"
#include "src/frame/U_ORBEX.h"
#include "src/payables/TituloPagarRegras.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Relatorio_Solicitacao_Cheque.h"
#include "src/forms/U_Preview.h"
#include "src/payables/U_Titulo_Pagar_DataPagamento.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"

namespace {

// Parameter and kind of each field of the chooser, in its order.
struct CampoBusca {
    const char* parametro;
    char tipo;  // 'T' text, 'N' number, 'D' date
};
constexpr CampoBusca kCamposBusca[] = {
    {"NUMERO_TITULO", 'T'}, {"CHAVE", 'N'},           {"CODIGO_ESPECIE", 'T'}, {"NUMERO_TITULO_BANCO", 'T'},
    {"FAVORECIDO", 'T'},    {"NOME_FANTASIA", 'T'},   {"DATA_EMISSAO", 'D'},   {"DATA_VENCIMENTO", 'D'},
    {"DATA_BAIXA", 'D'},    {"VALOR", 'N'},           {"CODIGO_FORNECEDOR", 'T'},
};

}  // namespace

void TF_Titulo_Pagar::CriaTela() {
    SetClientSize(1000, 560);
    const forms::PainelPesquisaTitulos barra = forms::CriaPainelPesquisaTitulos(
        this, &DS_Empresa, QStringLiteral("Combo_Empresa"), payables::CamposPesquisa(),
        {QStringLiteral("E&mpresa"), QStringLiteral("&Campo"), QStringLiteral("&Operador"), QStringLiteral("Co&nteúdo"),
         QStringLiteral("&Maiúsculas"), QStringLiteral("Mi&núsculas"), QStringLiteral("&Idêntico")});
    PanelPesquisa = barra.painel;
    Combo_Empresa = barra.empresa;
    ComboBox1 = barra.campo;
    ComboBox2 = barra.operador;
    Word_Search = barra.texto;
    B_Pesquisa = barra.pesquisa;
    RadioMaiuscula = barra.maiusculas;
    RadioMinuscula = barra.minusculas;
    RadioIdentico = barra.identico;
    CheckBox1 = barra.abertos;
    CheckBox2 = barra.liquidados;
    CheckBox3 = barra.vencidos;
    CheckBox3->SetFontColor(ui::clRed);
    CheckBox4 = forms::CriaCaixaStatus(barra, QStringLiteral("CheckBox4"), QStringLiteral("PagFor"), 708);

    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(DBGrid1->Options() | ui::dgMultiSelect);
    DBGrid1->SetDataSource(&DS_TituloPagar);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {
        {"CODIGO_EMPRESA", "Empresa", 50},
        {"SEQUENCIAL_TITULO_PAGAR", "Chave", 60},
        {"CODIGO_ESPECIE", "Espécie", 50},
        {"NUMERO_TITULO", "Número", 90},
        {"CODIGO_FORNECEDOR", "Fornecedor", 65},
        {"RAZAO_SOCIAL_FORNECEDOR", "Favorecido", 200},
        {"DATA_VENCIMENTO", "Vencimento", 75},
        {"CIFRA", "Moeda", 40},
        {"VALOR", "Valor", 85},
        {"SITUACAO", "Situação", 80},
        {"RETORNO", "PagFor", 40},
        {"VALOR_ATUALIZADO", "Valor Atualizado", 95},
        {"VALOR_PAGO", "Valor Pago", 85},
        {"NUMERO_TITULO_BANCO", "Nº Título Banco", 100},
        {"DATA_VENCIMENTO_ORIGINAL", "Vencto Original", 85},
        {"DATA_BAIXA", "Liquidação", 75},
        {"CODIGO_TIPO_BAIXA", "Tipo Baixa", 60},
        {"DESCRICAO_MODALIDADE_PAGAMENTO", "Modalidade Pagamento", 150},
        {"CODIGO_BANCO_PAGAMENTO", "Banco Pagamento", 60},
        {"CODIGO_AGENCIA_PAGAMENTO", "Agência Pagamento", 60},
        {"NUMERO_CONTA_PAGAMENTO", "Conta Corrente Pagamento", 90},
        {"DOCUMENTO_PAGAMENTO", "Documento Pagamento", 100},
    };
    for (const auto& c : colunas) DBGrid1->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);
    DBGrid1->Columns(10)->SetAlignment(ui::taCenter);
    Grid = DBGrid1;
    // A function that marks titles stays in view of users and auditors.
    b_solicitacao = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("b_solicitacao"), QStringLiteral("Solicitação de C&heque"),
                                          QStringLiteral("Imprime a solicitação de cheque dos títulos selecionados"),
                                          forms::Glifo::Imprime, 6);
    b_solicitacao->OnClick = [this](ui::TObject* s) { b_solicitacaoClick(s); };
    B_Recibo = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Recibo"), QStringLiteral("&Recibo"),
                                     QStringLiteral("Imprime o recibo de pagamento"), forms::Glifo::Imprime, 6);
    B_Recibo->OnClick = [this](ui::TObject* s) { B_ReciboClick(s); };

    B_Pesquisa->OnClick = [this](ui::TObject* s) { B_PesquisaClick(s); };
    Combo_Empresa->OnCloseUp = [this](ui::TObject* s) { Combo_EmpresaCloseUp(s); };
    ComboBox1->OnChange = [this](ui::TObject* s) { ComboBox1Change(s); };
    CheckBox2->OnClick = [this](ui::TObject* s) { CheckBox2Click(s); };
    CheckBox4->OnClick = [this](ui::TObject* s) { CheckBox4Click(s); };
    DBGrid1->OnDrawColumnCell = [this](ui::TObject* s, ui::TColumn& c, ui::TGridDrawState st, ui::TCellStyle& cs) {
        DBGrid1DrawColumnCell(s, c, st, cs);
    };
    DBGrid1->OnMouseUp = [this](ui::TObject* s) { DBGrid1MouseUp(s); };
    OnKeyDown = [this](ui::TObject*, int& Key, ui::TShiftState) {
        if (Key == ui::VK_F9) B_Pesquisa->Click();
    };
}

// The PagFor pictures are drawn for a column of 40: a column the user widened or
// narrowed goes back to it.
void TF_Titulo_Pagar::DBGrid1MouseUp(ui::TObject*) {
    if (ui::TColumn* pagfor = DBGrid1->ColumnByField(QStringLiteral("RETORNO"))) pagfor->SetWidth(40);
}

void TF_Titulo_Pagar::FormShow(ui::TObject* Sender) {
    Q_Empresa.Close();
    Q_Empresa.Open();
    Combo_Empresa->SetKeyValue(0);
    ComboBox1->SetItemIndex(0);
    ComboBox1Change(ComboBox1);
    B_PesquisaClick(B_Pesquisa);
    B_Recibo->SetVisible(BuscaConfiguracao(QStringLiteral("Recibo_Titulo_Pagar")).toInt() == 1);
    titulo = false;
    utiliza_devolucao = 0;
    v_CadastroContrato = false;
    v_origem = QStringLiteral("T");
    TF_EntryGrid2::FormShow(Sender);
}

void TF_Titulo_Pagar::ComboBox1Change(ui::TObject*) {
    const QStringList& todos = payables::OperadoresPesquisa();
    ComboBox2->SetItems(payables::CampoPesquisaComparado(ComboBox1->ItemIndex()) ? todos.mid(3) : todos);
    ComboBox2->SetItemIndex(0);
}

void TF_Titulo_Pagar::CheckBox4Click(ui::TObject*) {
    if (!CheckBox4->Checked()) return;
    CheckBox1->SetChecked(true);
    CheckBox3->SetChecked(true);
    CheckBox2->SetChecked(false);
}

void TF_Titulo_Pagar::CheckBox2Click(ui::TObject*) {
    if (CheckBox2->Checked()) CheckBox4->SetChecked(false);
}

void TF_Titulo_Pagar::B_PesquisaClick(ui::TObject*) {
    ui::WaitCursor ampulheta;
    // Earlier operators are undone: the text comes back whole before each search.
    Q_TituloPagar.Close();
    Q_TituloPagar.SQL = sql_titulo_pagar.split(QLatin1Char('\n'));
    secaoPesquisa_.clear();
    operadorPesquisa_.clear();
    auto sn = [](const ui::TCheckBox* c) { return c->Checked() ? QStringLiteral("S") : QStringLiteral("N"); };
    const QVariant empresa = Combo_Empresa->KeyValue();
    Q_TituloPagar.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa.isNull() ? 0 : empresa.toInt());
    Q_TituloPagar.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    Q_TituloPagar.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
    Q_TituloPagar.ParamByName(QStringLiteral("ABERTO")).SetAsString(sn(CheckBox1));
    Q_TituloPagar.ParamByName(QStringLiteral("LIQUIDADO")).SetAsString(sn(CheckBox2));
    Q_TituloPagar.ParamByName(QStringLiteral("VENCIDO")).SetAsString(sn(CheckBox3));
    Q_TituloPagar.ParamByName(QStringLiteral("RETORNO_PAGFOR")).SetAsInteger(CheckBox4->Checked() ? 1 : 0);

    if (!Word_Search->Text().isEmpty()) {
        const int campo = ComboBox1->ItemIndex();
        const QString item = ComboBox2->Text();
        const QString operador = payables::OperadorSqlPesquisa(campo, item);
        // Only the chooser's own operators reach the statement.
        if (operador.isEmpty()) {
            ui::MessageDlg(QStringLiteral("Operador de pesquisa inválido para o campo escolhido."), ui::MsgDlgType::Error, ui::mbOK);
            db::Abort();
        }
        const payables::CaixaPesquisa caixa = RadioMinuscula->Checked()  ? payables::CaixaPesquisa::Minusculas
                                              : RadioIdentico->Checked() ? payables::CaixaPesquisa::Identico
                                                                         : payables::CaixaPesquisa::Maiusculas;
        const QString valor = payables::ValorPesquisa(Word_Search->Text(), item, caixa);
        const CampoBusca& busca = kCamposBusca[campo];
        db::Param& parametro = Q_TituloPagar.ParamByName(QString::fromLatin1(busca.parametro));
        const QLocale local;
        if (busca.tipo == 'N') {
            bool ok = false;
            const double numero = local.toDouble(valor.trimmed(), &ok);
            if (!ok) {
                ui::MessageDlg(QStringLiteral("\"%1\" não é um número válido.").arg(Word_Search->Text()), ui::MsgDlgType::Error, ui::mbOK);
                db::Abort();
            }
            parametro.SetAsFloat(numero);
        } else if (busca.tipo == 'D') {
            const QDate data = QDate::fromString(valor.trimmed(), QStringLiteral("dd/MM/yyyy"));
            if (!data.isValid()) {
                ui::MessageDlg(QStringLiteral("\"%1\" não é uma data válida.").arg(Word_Search->Text()), ui::MsgDlgType::Error, ui::mbOK);
                db::Abort();
            }
            parametro.SetAsDate(data);
        } else {
            parametro.SetAsString(valor);
        }
        secaoPesquisa_ = QStringLiteral("CRITERIO-%1").arg(campo, 2, 10, QLatin1Char('0'));
        operadorPesquisa_ = operador;
    }
    Q_TituloPagar.Open();
}

void TF_Titulo_Pagar::Combo_EmpresaCloseUp(ui::TObject*) {
    ui::WaitCursor ampulheta;
    auto sn = [](const ui::TCheckBox* c) { return c->Checked() ? QStringLiteral("S") : QStringLiteral("N"); };
    Q_TituloPagar.Close();
    const QVariant empresa = Combo_Empresa->KeyValue();
    Q_TituloPagar.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa.isNull() ? 0 : empresa.toInt());
    Q_TituloPagar.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    Q_TituloPagar.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
    Q_TituloPagar.ParamByName(QStringLiteral("ABERTO")).SetAsString(sn(CheckBox1));
    Q_TituloPagar.ParamByName(QStringLiteral("LIQUIDADO")).SetAsString(sn(CheckBox2));
    Q_TituloPagar.ParamByName(QStringLiteral("VENCIDO")).SetAsString(sn(CheckBox3));
    Q_TituloPagar.Open();
}

QImage TF_Titulo_Pagar::FiguraPagFor(bool aguardandoRetorno) {
    // Drawn once each: a hollow grey ring, or an amber disc with a white mark.
    static const QImage figuras[2] = {[] {
                                          QImage f(12, 12, QImage::Format_ARGB32_Premultiplied);
                                          f.fill(Qt::transparent);
                                          QPainter p(&f);
                                          p.setRenderHint(QPainter::Antialiasing);
                                          p.setPen(QPen(QColor(150, 150, 150), 1.5));
                                          p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
                                          return f;
                                      }(),
                                      [] {
                                          QImage f(12, 12, QImage::Format_ARGB32_Premultiplied);
                                          f.fill(Qt::transparent);
                                          QPainter p(&f);
                                          p.setRenderHint(QPainter::Antialiasing);
                                          p.setPen(Qt::NoPen);
                                          p.setBrush(QColor(230, 140, 0));
                                          p.drawEllipse(QRectF(1, 1, 10, 10));
                                          p.setPen(QPen(Qt::white, 1.5));
                                          p.drawLine(QPointF(6, 3), QPointF(6, 6.5));
                                          p.drawLine(QPointF(6, 6.5), QPointF(8.5, 8));
                                          return f;
                                      }()};
    return figuras[aguardandoRetorno ? 1 : 0];
}

void TF_Titulo_Pagar::DBGrid1DrawColumnCell(ui::TObject*, ui::TColumn& Column, ui::TGridDrawState State, ui::TCellStyle& Style) {
    if (!Q_TituloPagar.Active() || Q_TituloPagar.IsEmpty()) return;
    if (Column.FieldName() == QLatin1String("RETORNO"))
        Style.Image = FiguraPagFor(Q_TituloPagar.FieldByName(QStringLiteral("RETORNO")).AsInteger() != 0);
    if ((State & ui::gdSelected) != 0 && DBGrid1->Focused()) {
        Style.FontColor = ui::clWhite;
        return;
    }
    if (!Q_TituloPagar.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull()) return;
    const QDate vencimento = Q_TituloPagar.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().date();
    Style.FontColor = vencimento < DataEstacao() ? ui::clRed : ui::clBlue;
}

void TF_Titulo_Pagar::b_solicitacaoClick(ui::TObject*) {
    if (!Q_TituloPagar.Active() || Q_TituloPagar.IsEmpty()) return;
    if (!PrintDialog1.Execute(this)) return;
    QList<QVariant> chaves;
    {
        const bool habilitados = DBGrid1->Enabled();
        DBGrid1->SetEnabled(false);
        forms::ExecutaEDepois(
            [&] {
                for (const db::Bookmark& linha : DBGrid1->SelectedRows()) {
                    Q_TituloPagar.GotoBookmark(linha);
                    chaves << Q_TituloPagar.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
                }
                Q_TituloPagar.First();
            },
            [&] { DBGrid1->SetEnabled(habilitados); });
    }
    if (chaves.isEmpty()) return;
    // Marked only once the print system took the request: a failed print shows its
    // error and leaves every title as it was.
    TF_Relatorio_Solicitacao_Cheque relatorio;
    relatorio.Carrega(chaves);
    relatorio.Imprime(PrintDialog1.Printer());
    db::Query marca(db::Data_Base());
    marca.SQL = {QStringLiteral("UPDATE /*PRG #4043*/ ORBEX_FIN.TITULO_PAGAR SET PEDIDO_CHEQUE = 1"),
                 QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR IN (SELECT C.NUMERO FROM ORBEX.CLAUSULA_IN C WHERE C.CHAVE = 0)")};
    marca.ExecSQL();
}

void TF_Titulo_Pagar::Registra_Log_Orbex(QString& log, const QString& action, const QString& form) {
    const QVariant ativa = BuscaConfiguracao(QStringLiteral("ativa_log_auditoria"));
    bool numero = false;
    const double valor = ativa.isNull() ? 1 : ativa.toDouble(&numero);
    if (!numero || valor != 0) return;
    GravaLogAuditoria(log, action, form);
    log.clear();
}

void TF_Titulo_Pagar::B_ReciboClick(ui::TObject*) {
    if (!Q_TituloPagar.Active() || Q_TituloPagar.IsEmpty()) return;
    if (DBGrid1->SelectedRowsCount() == 0 || !DBGrid1->CurrentRowSelected()) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Título(s) !"), ui::MsgDlgType::Information, ui::mbOK);
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
        return;
    }
    const db::Bookmark atual = Q_TituloPagar.GetBookmark();
    LimpaClausulaIn(0);
    forms::ExecutaEDepois(
        [&] {
            for (const db::Bookmark& linha : DBGrid1->SelectedRows()) {
                Q_TituloPagar.GotoBookmark(linha);
                InsereClausulaIn(0, Q_TituloPagar.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
            }
        },
        [&] { Q_TituloPagar.GotoBookmark(atual); });
    // The dialog owns the receipts; the hidden list of the opening protocol never needs it.
    if (F_Titulo_Pagar_DataPagamento == nullptr) F_Titulo_Pagar_DataPagamento = ui::Create<TF_Titulo_Pagar_DataPagamento>(this);
    TF_Titulo_Pagar_DataPagamento& d = *F_Titulo_Pagar_DataPagamento;
    const QVariant empresa = Q_TituloPagar.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    for (db::Query* q : {&d.Q_Empresa_Report, &d.Q_Firma}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
        q->Open();
    }
    const QString layout = BuscaConfiguracao(QStringLiteral("IMPRIME_RECIBO_PAGAR")).toString();
    const bool comData = layout == QLatin1String("LAYOUT_C") || layout == QLatin1String("LAYOUT_D");
    const bool comRecibo = comData || layout == QLatin1String("LAYOUT_B") || layout == QLatin1String("LAYOUT_E") ||
                           layout == QLatin1String("LAYOUT_F");
    if (comData) {
        db::Query ultimo(db::Data_Base());
        ultimo.SQL = {
            QStringLiteral("SELECT /*PRG #4043*/ GREATEST("),
            QStringLiteral("       (SELECT MAX(P.DATA_PAGAMENTO) FROM ORBEX_FIN.PAGAMENTO_TITULO P"),
            QStringLiteral("          JOIN ORBEX_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA"),
            QStringLiteral("         WHERE P.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL AND B.PAGAR = 1 AND B.TIPO IN ('B', 'C', 'D')),"),
            QStringLiteral("       (SELECT MAX(F.DATA) FROM ORBEX_FIN.PAGAMENTO_FATURA F"),
            QStringLiteral("          JOIN ORBEX_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA"),
            QStringLiteral("         WHERE F.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL AND B.PAGAR = 1 AND B.TIPO IN ('B', 'C', 'D'))) DATA"),
        };
        ultimo.ParamByName(QStringLiteral("SEQUENCIAL")).SetValue(Q_TituloPagar.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
        ultimo.Open();
        if (ultimo.FieldByName(QStringLiteral("DATA")).IsNull()) {
            ui::MessageDlg(QStringLiteral("Não existe Pagamento nesta data!"), ui::MsgDlgType::Warning, ui::mbOK);
            return;
        }
        d.data_pagamento->SetDate(ultimo.FieldByName(QStringLiteral("DATA")).AsDate());
        if (d.ShowModal() != ui::mrOk) return;
    } else {
        d.data_pagamento->SetDate(QDate());
    }
    if (comRecibo) {
        d.Q_Recibo.Close();
        d.Q_Recibo.ParamByName(QStringLiteral("por_data")).SetAsInteger(comData ? 1 : 0);
        d.Q_Recibo.Open();
        const double pago = d.Q_Recibo.IsEmpty() ? 0 : d.ValorPago(d.Q_Recibo.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
        if (!(pago > 0)) {
            ui::MessageDlg(QStringLiteral("Não existe pagamento para o título ") + Q_TituloPagar.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString() +
                               QStringLiteral("!"),
                           ui::MsgDlgType::Warning, ui::mbOK);
            return;
        }
    } else {
        d.Q_Recibo_layoutA.Close();
        d.Q_Recibo_layoutA.Open();
    }
    report::ReportLayout& recibo = d.MontaRecibo(layout);
    auto* preview = ui::Create<TF_Preview>(this);
    forms::ExecutaEDepois([&] { preview->Execute(recibo); }, [&] { preview->Free(); });
}

QString TF_Titulo_Pagar::TextoAuditoria(const QVariant& sequencial, bool exclusao) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG #4043*/ SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, DATA_BAIXA,"),
        QStringLiteral("       ORBEX_FIN.PKG_TITULO_PAGAR__VALOR_PAGO(SEQUENCIAL_TITULO_PAGAR) VALOR_PAGO, CODIGO_EMPRESA_LOCAL"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL"),
    };
    q.ParamByName(QStringLiteral("SEQUENCIAL")).SetValue(sequencial);
    q.Open();
    if (q.IsEmpty()) return {};
    auto data = [&q](const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsDate().toString(QStringLiteral("dd/MM/yyyy")); };
    auto valor = [&q](const char* campo) {
        return db::FormatFloat(QStringLiteral("###,###,##0.00"), q.FieldByName(QString::fromLatin1(campo)).AsFloat());
    };
    QString texto = exclusao ? QStringLiteral("Número: ") + q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString()
                             : QStringLiteral("Chave: ") + q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString();
    texto += QStringLiteral("; Emissao: ") + data("DATA_EMISSAO") + QStringLiteral("; Vencimento: ") + data("DATA_VENCIMENTO") +
             QStringLiteral("; Valor: ") + valor("VALOR") + QStringLiteral("; Baixa: ") + data("DATA_BAIXA") +
             QStringLiteral("; Valor Pago: ") + valor("VALOR_PAGO");
    if (!exclusao) texto += QStringLiteral("; Local de cobrança: ") + q.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsString();
    return texto;
}

void TF_Titulo_Pagar::MontaRelatorio() {
    db::Query& t = Q_TituloPagar;
    const QString valor = QStringLiteral("##,##0.00");
    report::ReportLayout& r = ppRelatorio;
    r = report::ReportLayout();
    r.title = QStringLiteral("Listagem de Títulos a Pagar");
    r.page.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    const double largura = r.printableWidth();

    r.pageHeader.height = 30;
    // The logo is read once for the report; a plant without one prints none.
    try {
        const QImage logotipo = LogotipoEmpresa();
        if (!logotipo.isNull()) r.pageHeader.addImage(logotipo, QRectF(0, 0, 30, 14)).named(QStringLiteral("Logotipo"));
    } catch (const std::exception&) {
    }
    r.pageHeader.addLabel(QStringLiteral("Listagem de Títulos a Pagar"), QRectF(34, 0, largura - 34, 8)).bold().size(13);
    r.pageHeader.addLabel(QStringLiteral("Empresa:"), QRectF(34, 9, 18, 5)).bold();
    r.pageHeader.addLabel(Combo_Empresa->Text(), QRectF(52, 9, 120, 5));
    const std::pair<QString, bool> marcas[] = {{QStringLiteral("Abertos"), CheckBox1->Checked()},
                                               {QStringLiteral("Liquidados"), CheckBox2->Checked()},
                                               {QStringLiteral("Vencidos"), CheckBox3->Checked()},
                                               {QStringLiteral("PagFor"), CheckBox4->Checked()}};
    double x = 34;
    for (const auto& [rotulo, marcada] : marcas) {
        r.pageHeader.addLabel((marcada ? QStringLiteral("[X] ") : QStringLiteral("[ ] ")) + rotulo, QRectF(x, 15, 30, 5)).size(8);
        x += 32;
    }
    struct Coluna {
        const char* titulo;
        const char* campo;
        double largura;
        bool valor;
    } colunas[] = {{"Emp.", "CODIGO_EMPRESA", 8, false},        {"Chave", "SEQUENCIAL_TITULO_PAGAR", 14, false},
                   {"Esp.", "CODIGO_ESPECIE", 9, false},        {"Número", "NUMERO_TITULO", 19, false},
                   {"Favorecido", "RAZAO_SOCIAL_FORNECEDOR", 44, false}, {"Emissão", "DATA_EMISSAO", 15, false},
                   {"Vencimento", "DATA_VENCIMENTO", 15, false}, {"Vr. Original", "VALOR", 17, true},
                   {"Vr. Aberto", "VALOR_ABERTO", 17, true},     {"Vr. Atualizado", "VALOR_ATUALIZADO", 17, true},
                   {"Vr.Pago", "VALOR_PAGO", 17, true}};
    report::Section& s = r.addSection(&t, QStringLiteral("Titulos"));
    s.columnHeader.height = 5;
    s.detail.height = 4.5;
    x = 0;
    for (const Coluna& c : colunas) {
        report::Item& cabeca = s.columnHeader.addLabel(QString::fromUtf8(c.titulo), QRectF(x, 0, c.largura, 5)).bold().size(7);
        report::Item& campo = s.detail.addField(QString::fromLatin1(c.campo), QRectF(x, 0, c.largura, 4.5), c.valor ? valor : QString()).size(7);
        if (QLatin1String(c.campo).startsWith(QLatin1String("DATA_"))) campo.displayFormat = QStringLiteral("dd/mm/yyyy");
        if (c.valor) {
            cabeca.alignRight();
            campo.alignRight();
        }
        x += c.largura + 0.4;
    }
    // The totals come from the rows listed, summed once before printing.
    double totais[4] = {0, 0, 0, 0};
    const char* somados[4] = {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO", "VALOR_PAGO"};
    for (int i = 0; i < 4; ++i) {
        const int coluna = t.FieldByName(QString::fromLatin1(somados[i])).Index();
        for (int linha = 0; linha < t.RecordCount(); ++linha) totais[i] += t.RowValue(linha, coluna).toDouble();
    }
    r.summary.height = 7;
    const double inicio = largura - 4 * 17.4;
    r.summary.addLine(QLineF(inicio, 0.5, largura, 0.5));
    r.summary.addLabel(QStringLiteral("Total"), QRectF(inicio - 20, 1.5, 18, 5)).bold().size(7).alignRight();
    for (int i = 0; i < 4; ++i) {
        const double v = totais[i];
        r.summary.addCalc(QStringLiteral("Total%1").arg(i), QRectF(inicio + i * 17.4, 1.5, 17, 5),
                          [v](const report::PrintContext&) { return QVariant(v); }, valor)
            .bold()
            .size(7)
            .alignRight();
    }
    r.pageFooter.height = 6;
    r.pageFooter.addLabel(QStringLiteral("ORBEX - Sistemas Corporativos"), QRectF(0, 1, 60, 4)).size(7);
    r.pageFooter.addLabel(QStringLiteral("Emissão: ") + QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yyyy h:mm:ss")),
                          QRectF(62, 1, 50, 4))
        .size(7);
    r.pageFooter.addSystem(QStringLiteral("Página {PAGE}"), QRectF(114, 1, 25, 4)).size(7);
    r.pageFooter.addLabel(QStringLiteral("Usuário: ") + UsuarioBanco(), QRectF(largura - 60, 1, 60, 4)).size(7).alignRight();
}

void TF_Titulo_Pagar::B_PrintClick(ui::TObject* Sender) {
    if (Sender != B_Print) return;
    MontaRelatorio();
    auto* preview = ui::Create<TF_Preview>(this);
    const bool habilitados = DBGrid1->Enabled();
    forms::ExecutaEDepois(
        [&] {
            for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBGrid1, PanelPesquisa}) c->SetEnabled(false);
            preview->Execute(ppRelatorio);
        },
        [&] {
            preview->Free();
            DBGrid1->SetEnabled(habilitados);
            PanelPesquisa->SetEnabled(true);
        });
}
