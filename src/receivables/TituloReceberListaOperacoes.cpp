// The operations of the receivable title list that do not save a title: reopening a
// title as a new one, the CSV export, the listing print and the approval report.

#include "src/receivables/U_Titulo_Receber_Novo.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/data/Transaction.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportRender.h"
#include "platform/report/TextPrinter.h"
#include "platform/ui/Dialogs.h"

#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "src/receivables/ReceberComum.h"
#include "src/receivables/TituloReceberCsv.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"

namespace {

QStringList relatorioTituloReceberSql() {
    return {
        QStringLiteral("SELECT /*PRG #4049*/ T.SEQUENCIAL_TITULO_RECEBER CHAVE, T.NUMERO_TITULO,"),
        QStringLiteral("       '(' || LPAD(T.CODIGO_EMPRESA_LOCAL::TEXT, 2, '0') || ') ' || EL.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM,"),
        QStringLiteral("       '(' || LPAD(T.CODIGO_EMPRESA::TEXT, 2, '0') || ') ' || EM.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,"),
        QStringLiteral("       ET.CODIGO_ESPECIE || ' - ' || ET.DESCRICAO DESCRICAO_ESPECIE_TITULO,"),
        QStringLiteral("       T.CODIGO_CLIENTE || ' - ' || CL.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,"),
        QStringLiteral("       CASE WHEN T.CODIGO_CLIENTE_EMITENTE IS NOT NULL THEN T.CODIGO_CLIENTE_EMITENTE || ' - ' || CLE.RAZAO_SOCIAL END RAZAO_SOCIAL_EMITENTE,"),
        QStringLiteral("       CASE WHEN T.CODIGO_REPRESENTANTE IS NOT NULL THEN T.CODIGO_REPRESENTANTE || ' - ' || R.NOME END RAZAO_SOCIAL_REPRESENTANTE,"),
        QStringLiteral("       T.CODIGO_EMPENHO || ' - ' || EP.DESCRICAO DESCRICAO_EMPENHO,"),
        QStringLiteral("       CASE WHEN T.CODIGO_BANCO IS NOT NULL THEN T.CODIGO_BANCO || ' - ' || B.NOME END NOME_BANCO,"),
        QStringLiteral("       CASE WHEN CC.NUMERO_CONTA IS NOT NULL THEN CC.NUMERO_CONTA || ' - ' || CC.NOME END NOME_CONTA_CORRENTE,"),
        QStringLiteral("       T.DATA_EMISSAO, T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO, I.DESCRICAO DESCRICAO_INDICE, T.VALOR, T.MULTA,"),
        QStringLiteral("       T.MORA_DIARIA, T.DESCONTO, T.DATA_DESCONTO, T.ABATIMENTO, T.OBSERVACAO, IN_.CIFRA CIFRA_MOEDA_NACIONAL,"),
        QStringLiteral("       CASE WHEN T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL"),
        QStringLiteral("            THEN (T.VALOR - ROUND(ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE, T.CODIGO_INDICE), 2))"),
        QStringLiteral("                 * ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)"),
        QStringLiteral("            ELSE ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE) END VALOR_ATUALIZADO,"),
        QStringLiteral("       T.USUARIO_CRIACAO || ' ' || TO_CHAR(T.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI') CRIACAO,"),
        QStringLiteral("       'TR' || T.SEQUENCIAL_TITULO_RECEBER || '_' || TO_CHAR(SYSDATE(), 'DDMMYYYY_HH24MISS') ARQUIVO"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER T"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = T.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.EMPRESA EL ON EL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL"),
        QStringLiteral("  LEFT JOIN ORBEX_GER.EMPENHO EP ON EP.CODIGO_EMPENHO = T.CODIGO_EMPENHO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  LEFT JOIN (SELECT MAX(MOEDA_NACIONAL) MOEDA_NACIONAL FROM ORBEX.CONFIG_ORBEX) CFG ON 1 = 1"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.INDICE IN_ ON IN_.CODIGO_INDICE = CFG.MOEDA_NACIONAL"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE CLE ON CLE.CODIGO_CLIENTE = T.CODIGO_CLIENTE_EMITENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
    };
}

// The approval report of one title: letter paper, one page, the labels and values of
// the title under the company's logo.
std::unique_ptr<report::ReportLayout> relatorioOcorrencia(db::Query& titulo) {
    auto r = std::make_unique<report::ReportLayout>();
    r->name = QStringLiteral("ppReport_Ocorrencia");
    r->title = QStringLiteral("Título a Receber Manual");
    r->page.size = QPageSize::Letter;
    r->page.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    const double largura = r->printableWidth();

    report::Band& titulo0 = r->titleBand;
    titulo0.height = 24;
    // A logo that cannot be read leaves its frame empty, as the plant's reports do.
    QImage logo;
    try {
        logo = LogotipoEmpresa();
    } catch (const std::exception&) {
        logo = QImage();
    }
    titulo0.addImage(logo, QRectF(0, 0, 40, 20)).named(QStringLiteral("ppImage1"));
    titulo0.addLabel(QStringLiteral("Título a Receber Manual"), QRectF(45, 4, largura - 45, 10)).size(14).bold();
    titulo0.addLine(QLineF(0, 22, largura, 22));

    report::Section& s = r->addSection(&titulo, QStringLiteral("Q_RelatorioTituloReceber"));
    report::Band& d = s.detail;
    const QString moeda = QStringLiteral("#,0.00;-#,0.00");
    const QString data = QStringLiteral("dd/mm/yyyy");
    struct Par {
        const char* rotulo;
        const char* campo;
        QString formato;
    };
    const Par pares[] = {
        {"Local", "razao_social_empresa_origem", {}}, {"Chave", "chave", {}}, {"Número", "numero_titulo", {}},
        {"Empresa", "razao_social_empresa", {}}, {"Espécie", "descricao_especie_titulo", {}},
        {"Cliente", "razao_social_cliente", {}}, {"Emitente", "razao_social_emitente", {}},
        {"Agente", "razao_social_representante", {}}, {"Conta Contábil", "descricao_empenho", {}},
        {"Banco", "nome_banco", {}}, {"Conta Corrente", "nome_conta_corrente", {}}, {"Movimento", "data_emissao", data},
        {"Vencimento Original", "data_vencimento_original", data}, {"Vencimento", "data_vencimento", data},
        {"Moeda", "descricao_indice", {}}, {"Valor", "valor", moeda}, {"Multa", "multa", moeda},
        {"Mora Diária", "mora_diaria", moeda},
    };
    double top = 2;
    for (const Par& p : pares) {
        d.addLabel(QString::fromUtf8(p.rotulo), QRectF(0, top, 40, 6)).bold();
        d.addField(QString::fromLatin1(p.campo).toUpper(), QRectF(42, top, largura - 42, 6), p.formato);
        top += 7;
    }
    d.addLabel(QStringLiteral("Desconto"), QRectF(0, top, 40, 6)).bold();
    d.addField(QStringLiteral("DESCONTO"), QRectF(42, top, 25, 6), moeda);
    d.addLabel(QStringLiteral("%        Até"), QRectF(68, top, 22, 6));
    d.addField(QStringLiteral("DATA_DESCONTO"), QRectF(92, top, 30, 6), data);
    top += 7;
    d.addLabel(QStringLiteral("Abatimento"), QRectF(0, top, 40, 6)).bold();
    d.addField(QStringLiteral("ABATIMENTO"), QRectF(42, top, 40, 6), moeda);
    top += 7;
    d.addLabel(QStringLiteral("Valor Atualizado"), QRectF(0, top, 40, 6)).bold();
    d.addField(QStringLiteral("VALOR_ATUALIZADO"), QRectF(42, top, 40, 6), moeda);
    top += 7;
    d.addLabel(QStringLiteral("Criação"), QRectF(0, top, 40, 6)).bold();
    d.addField(QStringLiteral("CRIACAO"), QRectF(42, top, largura - 42, 6));
    top += 7;
    d.addLabel(QStringLiteral("Observação"), QRectF(0, top, 40, 6)).bold();
    d.addField(QStringLiteral("OBSERVACAO"), QRectF(42, top, largura - 42, 6)).wrap();
    d.height = top + 8;

    report::Band& rodape = r->pageFooter;
    rodape.height = 10;
    rodape.addLine(QLineF(0, 1, largura, 1));
    rodape.addLabel(QStringLiteral("TALVENOR Software"), QRectF(0, 2, 50, 6)).size(8);
    rodape.addLabel(QStringLiteral("Emissão:"), QRectF(55, 2, 16, 6)).size(8);
    rodape.addCalc(QStringLiteral("ppSystemVariable1"), QRectF(72, 2, 35, 6),
                   [](const report::PrintContext&) { return QVariant(db::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), QDateTime::currentDateTime())); })
        .size(8);
    rodape.addLabel(QStringLiteral("Página:"), QRectF(110, 2, 14, 6)).size(8);
    rodape.addSystem(QStringLiteral("{PAGE}"), QRectF(125, 2, 10, 6)).size(8);
    rodape.addLabel(QStringLiteral("Usuário: ") + UsuarioBanco(), QRectF(140, 2, largura - 140, 6)).named(QStringLiteral("ppLabelUsuario")).size(8);
    return r;
}

// The listing of the titles of the list, in its current order.
std::unique_ptr<report::ReportLayout> relatorioListagem(db::Query& titulos, const bool status[3], const QString& empresa) {
    auto r = std::make_unique<report::ReportLayout>();
    r->name = QStringLiteral("ppRelatorio");
    r->title = QStringLiteral("Listagem de Títulos a Receber");
    r->page.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    const double largura = r->printableWidth();
    report::Band& cabecalho = r->pageHeader;
    cabecalho.height = 30;
    cabecalho.addBox(QRectF(0, 0, 30, 14));  // the picture frame, empty as the plant's layout has it
    cabecalho.addLabel(QStringLiteral("Listagem de Títulos a Receber"), QRectF(35, 0, largura - 35, 8)).size(13).bold();
    const char* caixas[] = {"Abertos", "Liquidados", "Vencidos"};
    for (int i = 0; i < 3; ++i)
        cabecalho.addLabel((status[i] ? QStringLiteral("[X] ") : QStringLiteral("[  ] ")) + QString::fromLatin1(caixas[i]),
                           QRectF(35 + i * 30, 9, 29, 5))
            .size(8);
    cabecalho.addLabel(QStringLiteral("Empresa: ") + empresa, QRectF(130, 9, largura - 130, 5)).size(8);
    struct Coluna {
        const char* titulo;
        const char* campo;
        double left, width;
        bool valor;
    };
    const Coluna colunas[] = {
        {"Emp.", "CODIGO_EMPRESA", 0, 10, false},      {"Chave", "CHAVE", 11, 14, false},
        {"Esp.", "CODIGO_ESPECIE", 26, 10, false},     {"Número", "NUMERO_TITULO", 37, 24, false},
        {"Favorecido", "DESCRICAO_TITULO", 62, 50, false}, {"Emissão", "DATA_EMISSAO", 113, 17, false},
        {"Vencimento", "DATA_VENCIMENTO", 131, 17, false}, {"Vr. Original", "VALOR", 149, 16, true},
        {"Vr. Recebido", "VALOR_RECEBIDO_GRID", 166, 16, true}, {"Vr. Atualizado", "VALOR_ATUALIZADO", 183, 16, true},
    };
    report::Section& s = r->addSection(&titulos, QStringLiteral("Q_Titulo_Receber"));
    s.detail.height = 5;
    for (const Coluna& c : colunas) {
        report::Item& t = cabecalho.addLabel(QString::fromUtf8(c.titulo), QRectF(c.left, 24, c.width, 5)).size(7).bold();
        report::Item& f = s.detail.addField(QString::fromLatin1(c.campo), QRectF(c.left, 0, c.width, 5),
                                            c.valor ? QStringLiteral("##,##0.00") : (QByteArray(c.campo).startsWith("DATA") ? QStringLiteral("dd/mm/yyyy") : QString()));
        f.size(7);
        if (c.valor) {
            t.alignRight();
            f.alignRight();
        }
    }
    cabecalho.addLine(QLineF(0, 29.5, largura, 29.5));
    report::Band& resumo = r->summary;
    resumo.height = 7;
    resumo.addLine(QLineF(140, 0.5, largura, 0.5));
    resumo.addLabel(QStringLiteral("Total"), QRectF(131, 1, 17, 5)).size(7).bold();
    for (const Coluna& c : colunas)
        if (c.valor)
            resumo.addAggregate(report::AggregateKind::Sum, QString::fromLatin1(c.campo), QRectF(c.left, 1, c.width, 5), QStringLiteral("##,##0.00"))
                .from(&titulos)
                .size(7)
                .alignRight();
    report::Band& rodape = r->pageFooter;
    rodape.height = 8;
    rodape.addLine(QLineF(0, 0.5, largura, 0.5));
    rodape.addLabel(QStringLiteral("ORBEX - Sistemas Corporativos"), QRectF(0, 1, 60, 5)).size(7);
    rodape.addLabel(QStringLiteral("Emissão:"), QRectF(62, 1, 14, 5)).size(7);
    const QString impressao = db::FormatDateTime(QStringLiteral("mm/dd/yyyy h:nn:ss"), QDateTime::currentDateTime());
    rodape.addLabel(impressao, QRectF(77, 1, 35, 5)).size(7);
    rodape.addSystem(QStringLiteral("Página {PAGE} de {PAGES}"), QRectF(113, 1, 30, 5)).size(7);
    rodape.addLabel(UsuarioBanco().trimmed(), QRectF(145, 1, largura - 145, 5)).size(7).alignRight();
    return r;
}

}  // namespace

void TF_Titulo_Receber_Novo::b_reaberturaClick(ui::TObject*) {
    const qint64 uid = CodigoUsuarioBanco();
    db::Query anterior(db::Data_Base());
    anterior.SQL = {
        QStringLiteral("SELECT /*PRG #4049*/ NUMERO_TITULO, CODIGO_CLIENTE, CODIGO_EMPENHO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR,"),
        QStringLiteral("       MULTA, MORA_DIARIA, DESCONTO, DATA_DESCONTO, ABATIMENTO, DESPESAS, NUMERO_TITULO_BANCO, CODIGO_EMPRESA_ORIGEM,"),
        QStringLiteral("       CODIGO_REPRESENTANTE, COMISSAO, TERMO_RESPONSABILIDADE, SEQUENCIAL_ESPECIE_TITULO, :CODIGO_ESPECIE CODIGO_ESPECIE"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
    };
    const QVariant chave = Q_Titulo_Receber.FieldByName(QStringLiteral("CHAVE")).Value();
    anterior.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    anterior.ParamByName(QStringLiteral("CODIGO_ESPECIE")).SetValue(Q_Titulo_Receber.FieldByName(QStringLiteral("CODIGO_ESPECIE")).Value());
    anterior.Open();
    if (anterior.IsEmpty()) return;
    auto de = [&anterior](const char* c) { return anterior.FieldByName(QString::fromLatin1(c)).Value(); };
    Q_Titulo_Receber.Insert();
    auto campo = [this](const char* c) -> db::Field& { return Q_Titulo_Receber.FieldByName(QString::fromLatin1(c)); };
    campo("NUMERO_TITULO").SetAsString(anterior.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString() + QStringLiteral("-1"));
    for (const char* c : {"SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "CODIGO_CLIENTE", "CODIGO_EMPENHO", "DATA_VENCIMENTO",
                          "DATA_VENCIMENTO_ORIGINAL", "VALOR", "MULTA", "MORA_DIARIA", "DESCONTO", "ABATIMENTO", "DESPESAS",
                          "NUMERO_TITULO_BANCO", "CODIGO_EMPRESA_ORIGEM", "CODIGO_REPRESENTANTE", "COMISSAO", "TERMO_RESPONSABILIDADE"})
        campo(c).SetValue(de(c));
    if (!anterior.FieldByName(QStringLiteral("DATA_DESCONTO")).IsNull()) campo("DATA_DESCONTO").SetValue(de("DATA_DESCONTO"));
    campo("SEQUENCIAL_TITULO_ANTERIOR").SetValue(chave);
    campo("DATA_REABERTURA").SetAsDate(QDate::currentDate());
    campo("DATA_EMISSAO").SetAsDate(QDate::currentDate());
    campo("ORIGEM").SetAsString(QStringLiteral("D"));
    campo("USUARIO_REABERTURA").SetAsString(QString::number(uid));
    campo("CODIGO_EMPRESA").SetValue(EmpresaAtual());
    F_Titulo_Receber_Novo_Detalhe->AlteraRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::b_exportarClick(ui::TObject*) {
    ui::FileDialogOptions opcoes;
    opcoes.title = QStringLiteral("Exportar");
    opcoes.filter = QStringLiteral("Arquivo CSV (*.csv)|*.csv");
    opcoes.save = true;
    const QString escolhido = ui::SaveFileDialog(opcoes);
    if (escolhido.isNull()) return;
    if (escolhido.trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: Escolha um arquivo de saída válido !"), ui::MsgDlgType::Error, ui::mbOK);
        return;
    }
    if (!Q_Titulo_Receber.Active() || Q_Titulo_Receber.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Não há dados para serem gerados !"), ui::MsgDlgType::Information, ui::mbOK);
        return;
    }
    QFile arquivo(escolhido + QStringLiteral(".csv"));
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(arquivo.fileName(), arquivo.errorString()).toStdString());
    auto escreve = [&arquivo](const QString& linha) {
        const QByteArray bytes = report::encodeText(linha + QStringLiteral("\r\n"), report::TextEncoding::Windows1252);
        if (arquivo.write(bytes) != bytes.size())
            throw std::runtime_error(QStringLiteral("Erro ao gravar o arquivo %1: %2").arg(arquivo.fileName(), arquivo.errorString()).toStdString());
    };
    escreve(receivables::CabecalhoCsvTitulos());
    for (Q_Titulo_Receber.First(); !Q_Titulo_Receber.Eof(); Q_Titulo_Receber.Next()) escreve(receivables::LinhaCsvTitulo(Q_Titulo_Receber));
    arquivo.close();
    ui::MessageDlg(QStringLiteral("Arquivo gerado !"), ui::MsgDlgType::Information, ui::mbOK);
}

void TF_Titulo_Receber_Novo::B_PrintClick(ui::TObject* Sender) {
    // The base's automatic listing of the grid is not printed: this list has its own.
    const bool status[3] = {CheckBox1->Checked(), CheckBox2->Checked(), CheckBox3->Checked()};
    const std::unique_ptr<report::ReportLayout> relatorio = relatorioListagem(Q_Titulo_Receber, status, DBLookupComboBox1->Text());
    if (Sender != B_Print) return;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{ToolBar1, DBGrid1, PanelPesquisa}) c->SetEnabled(false);
    struct Reabilita {
        TF_Titulo_Receber_Novo* f;
        ~Reabilita() {
            for (ui::TControl* c : std::initializer_list<ui::TControl*>{f->ToolBar1, f->DBGrid1, f->PanelPesquisa}) c->SetEnabled(true);
        }
    } reabilita{this};
    receivables::MostraPreviewReceber(this, *relatorio);
}

void TF_Titulo_Receber_Novo::GeraRelatorio(const QVariant& Chave, const QDate& Data, bool GeraArquivo) {
    db::Query& q = Q_RelatorioTituloReceber;
    if (q.SQL.isEmpty()) q.SQL = relatorioTituloReceberSql();
    q.Close();
    q.ParamByName(QStringLiteral("CHAVE")).SetValue(Chave);
    q.ParamByName(QStringLiteral("HOJE")).SetAsDate(Data);
    q.Open();
    if (q.IsEmpty()) {
        if (!GeraArquivo) ui::MessageDlg(QStringLiteral("Não Existe dados para ser impresso."), ui::MsgDlgType::Information, ui::mbOK);
        return;
    }
    const std::unique_ptr<report::ReportLayout> relatorio = relatorioOcorrencia(q);
    if (!GeraArquivo) {
        receivables::MostraPreviewReceber(this, *relatorio);
        q.Close();
        return;
    }
    // The report carries the client's data: it is written to the module's private
    // folder and removed once stored, whatever happens to the storing.
    const QString nome = q.FieldByName(QStringLiteral("ARQUIVO")).AsString() + QStringLiteral(".PDF");
    const QString caminho = QDir(PastaArquivosPrivados()).filePath(nome);
    struct Remove {
        QString c;
        ~Remove() { QFile::remove(c); }
    } remove{caminho};
    report::exportPdf(report::prepareReport(*relatorio), caminho);
    QFile pdf(caminho);
    if (!pdf.open(QIODevice::ReadOnly))
        throw report::EReportError(QStringLiteral("Não foi possível ler o relatório %1: %2").arg(caminho, pdf.errorString()));
    const QByteArray bytes = pdf.readAll();
    pdf.close();
    // Only the report's own statement, in the caller's transaction when there is one.
    // One statement that replaces or inserts the title's row, so two workstations
    // sending the same title at once leave one row.
    db::Transaction transacao(db::Data_Base());
    db::Query grava(db::Data_Base());
    grava.SQL = {
        QStringLiteral("INSERT INTO ORBEX_FIN.TITULO_RECEBER_ANEXO (ID_TITULO_RECEBER_ANEXO, SEQUENCIAL_TITULO_RECEBER, NOME_RELATORIO, RELATORIO_APROVACAO)"),
        QStringLiteral("VALUES (NEXTVAL('ORBEX_FIN.SQ_TITULO_RECEBER_ANEXO'), :SEQUENCIAL_TITULO_RECEBER, :NOME_RELATORIO, :RELATORIO_APROVACAO)"),
        QStringLiteral("ON CONFLICT (SEQUENCIAL_TITULO_RECEBER) DO UPDATE SET NOME_RELATORIO = EXCLUDED.NOME_RELATORIO,"),
        QStringLiteral("       RELATORIO_APROVACAO = EXCLUDED.RELATORIO_APROVACAO"),
    };
    grava.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(Chave);
    grava.ParamByName(QStringLiteral("NOME_RELATORIO")).SetAsString(nome);
    grava.ParamByName(QStringLiteral("RELATORIO_APROVACAO")).SetAsBytes(bytes);
    grava.ExecSQL();
    transacao.Commit();
}
