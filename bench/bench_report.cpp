// The printing of a big browse list: a 10,000-row listing prepared and written to
// PDF, and the same grid written to an XLSX workbook. Reports the time per page and
// per row. When LibreOffice is installed, the same rows as CSV converted to PDF by
// headless LibreOffice in the same run (its start-up, a one-row file, timed apart and
// subtracted), per page beside the listing's. Run by hand:
//   build/bench/bench_report

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/ComparacaoBench.h"

#include "platform/data/Field.h"
#include "platform/data/MemTable.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"

#include "src/forms/U_Listagem5.h"
#include "src/frame/U_ORBEX_Exportacao.h"

namespace {

constexpr int kLinhas = 10000;

// A browse list of weighings as the plant's lists show them: six columns of a
// portrait page, numbers in Brazilian format.
struct ListaPesagens {
    db::MemTable tabela;
    db::DataSource fonte{&tabela};
    ui::TForm janela{nullptr, QStringLiteral("F_Pesagens")};
    ui::TDBGrid* grid = new ui::TDBGrid(&janela, QStringLiteral("DBGrid1"));

    ListaPesagens() {
        tabela.AddFieldDef(QStringLiteral("TICKET"), db::FieldType::Integer);
        tabela.AddFieldDef(QStringLiteral("DATA"), db::FieldType::Date);
        tabela.AddFieldDef(QStringLiteral("FAZENDA"), db::FieldType::String, 60);
        tabela.AddFieldDef(QStringLiteral("CABECAS"), db::FieldType::Integer);
        tabela.AddFieldDef(QStringLiteral("PESO"), db::FieldType::Float);
        tabela.AddFieldDef(QStringLiteral("VALOR"), db::FieldType::Float);
        tabela.CreateDataSet();
        tabela.FieldByName(QStringLiteral("PESO")).DisplayFormat = QStringLiteral("#,##0.0");
        tabela.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral("#,##0.00");
        for (int i = 0; i < kLinhas; ++i) {
            tabela.Append();
            tabela.FieldByName(QStringLiteral("TICKET")).SetAsInteger(100000 + i);
            tabela.FieldByName(QStringLiteral("DATA")).SetAsDate(QDate(2024, 1, 1).addDays(i % 365));
            tabela.FieldByName(QStringLiteral("FAZENDA")).SetAsString(QStringLiteral("Fazenda Santa Rita %1").arg(i % 97));
            tabela.FieldByName(QStringLiteral("CABECAS")).SetAsInteger(10 + i % 40);
            tabela.FieldByName(QStringLiteral("PESO")).SetAsFloat(4500.0 + (i % 1000) * 3.7);
            tabela.FieldByName(QStringLiteral("VALOR")).SetAsFloat(120000.0 + (i % 5000) * 11.35);
            tabela.Post();
        }
        tabela.First();
        grid->SetDataSource(&fonte);
        grid->AddColumn(QStringLiteral("TICKET"), QStringLiteral("Ticket"), 60);
        grid->AddColumn(QStringLiteral("DATA"), QStringLiteral("Data"), 70);
        grid->AddColumn(QStringLiteral("FAZENDA"), QStringLiteral("Propriedade"), 220);
        grid->AddColumn(QStringLiteral("CABECAS"), QStringLiteral("Cabeças"), 60);
        grid->AddColumn(QStringLiteral("PESO"), QStringLiteral("Peso Líquido"), 120);
        grid->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 120);
    }
};

int benchPaginas = 0;  // of the listing's PDF

// Built in main, inside the application's life (the grid is a widget).
ListaPesagens* benchLista = nullptr;
TF_Listagem5* benchListagem = nullptr;

ListaPesagens& lista() { return *benchLista; }
TF_Listagem5& listagem() { return *benchListagem; }

void contadores(benchmark::State& state, int paginas) {
    state.counters["paginas"] = paginas;
    state.counters["por_pagina"] =
        benchmark::Counter(paginas, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["por_linha"] =
        benchmark::Counter(kLinhas, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The engine alone: walking the rows and cutting them into pages.
void BM_ListagemPaginas(benchmark::State& state) {
    TF_Listagem5& relatorio = listagem();
    int paginas = 0;
    for (auto _ : state) {
        const report::PreparedReport preparado = relatorio.Prepara();
        paginas = preparado.pageCount();
        benchmark::DoNotOptimize(preparado.pages.data());
    }
    contadores(state, paginas);
}
BENCHMARK(BM_ListagemPaginas)->Unit(benchmark::kMillisecond);

// What the user waits for when saving the listing as PDF.
void BM_ListagemPdf(benchmark::State& state) {
    TF_Listagem5& relatorio = listagem();
    QTemporaryDir pasta;
    int paginas = 0;
    for (auto _ : state) {
        const report::PreparedReport preparado = relatorio.Prepara();
        paginas = preparado.pageCount();
        report::exportPdf(preparado, pasta.filePath(QStringLiteral("listagem.pdf")));
    }
    benchPaginas = paginas;
    contadores(state, paginas);
}
BENCHMARK(BM_ListagemPdf)->Unit(benchmark::kMillisecond);

// The same grid exported to a workbook.
void BM_GradeXlsx(benchmark::State& state) {
    ListaPesagens& dados = lista();
    QTemporaryDir pasta;
    for (auto _ : state) ExportaGradeParaArquivo(*dados.grid, pasta.filePath(QStringLiteral("pesagens.xlsx")));
    state.counters["por_linha"] =
        benchmark::Counter(kLinhas, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GradeXlsx)->Unit(benchmark::kMillisecond);

// The rows as the listing shows them, one CSV line each (`linhas` of them).
bool escreveCsv(const QString& caminho, int linhas) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)) return false;
    db::MemTable& tabela = lista().tabela;
    arquivo.write("Ticket,Data,Propriedade,Cabeças,Peso Líquido,Valor\n");
    int n = 0;
    for (tabela.First(); !tabela.Eof() && n < linhas; tabela.Next(), ++n) {
        QStringList campos;
        for (int c = 0; c < tabela.FieldCount(); ++c)
            campos << u'"' + tabela.Fields(c).DisplayText().replace(u'"', QStringLiteral("\"\"")) + u'"';
        arquivo.write(campos.join(u',').toUtf8() + '\n');
    }
    tabela.First();
    return true;
}

// Seconds of one conversion of the CSV to PDF by headless LibreOffice, or -1.
double converteLibreOffice(const QString& soffice, const QString& perfil, const QString& csv, const QString& saida) {
    QProcess processo;
    QElapsedTimer relogio;
    relogio.start();
    processo.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + perfil, QStringLiteral("--headless"),
                             QStringLiteral("--infilter=CSV:44,34,76,1"), QStringLiteral("--convert-to"),
                             QStringLiteral("pdf"), QStringLiteral("--outdir"), saida, csv});
    if (!processo.waitForFinished(300000) || processo.exitCode() != 0) return -1;
    return relogio.nsecsElapsed() / 1e9;
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// LibreOffice's work per page on the same rows (its start-up subtracted), beside the
// listing's PDF per page; false when LibreOffice did not convert.
bool comparaLibreOffice(double listagemMsPorPagina) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        std::printf("LibreOffice is not installed (no soffice): its conversion was not measured\n");
        return true;
    }
    QTemporaryDir pasta;
    const QString perfil = pasta.filePath(QStringLiteral("perfil"));
    const QString pequeno = pasta.filePath(QStringLiteral("uma.csv"));
    const QString grande = pasta.filePath(QStringLiteral("pesagens.csv"));
    if (!escreveCsv(pequeno, 1) || !escreveCsv(grande, kLinhas)) return false;
    // The first run makes the profile: unmeasured.
    if (converteLibreOffice(soffice, perfil, pequeno, pasta.path()) < 0) return false;
    std::vector<double> partidas, conversoes;
    for (int i = 0; i < 3; ++i) {
        const double partida = converteLibreOffice(soffice, perfil, pequeno, pasta.path());
        const double conversao = converteLibreOffice(soffice, perfil, grande, pasta.path());
        if (partida < 0 || conversao < 0) return false;
        partidas.push_back(partida);
        conversoes.push_back(conversao);
    }
    QFile pdf(pasta.filePath(QStringLiteral("pesagens.pdf")));
    if (!pdf.open(QIODevice::ReadOnly)) return false;
    const QByteArray conteudo = pdf.readAll();
    const int paginas = static_cast<int>(conteudo.count("/Type/Page") - conteudo.count("/Type/Pages") +
                                         conteudo.count("/Type /Page") - conteudo.count("/Type /Pages"));
    if (paginas <= 0) return false;
    const double trabalhoMs = (mediana(conversoes) - mediana(partidas)) * 1000;
    const double loMsPorPagina = trabalhoMs / paginas;
    std::printf("LibreOffice headless, the same %d rows as CSV to PDF: start-up %.0f ms, conversion %.0f ms beyond it, "
                "%d pages: %.2f ms a page (medians of 3)\n",
                kLinhas, mediana(partidas) * 1000, trabalhoMs, paginas, loMsPorPagina);
    std::printf("listing to PDF: %.2f ms a page, %.2f x under LibreOffice's (goal: 3 x, and at most 5.5 ms a page)\n",
                listagemMsPorPagina, listagemMsPorPagina > 0 ? loMsPorPagina / listagemMsPorPagina : 0);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    auto dados = std::make_unique<ListaPesagens>();
    TF_Listagem5 relatorio;
    relatorio.FonteLogotipo = [] { return QImage(); };
    relatorio.CriaRelatorio(dados->grid);
    relatorio.QRLabel1().text = QStringLiteral("Listagem Pesagens");
    benchLista = dados.get();
    benchListagem = &relatorio;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto pdf = reporter.times.find("BM_ListagemPdf");
    if (pdf != reporter.times.end() && benchPaginas > 0 && !comparaLibreOffice(pdf->second / benchPaginas)) {
        std::fprintf(stderr, "bench_report: LibreOffice did not convert the rows\n");
        return 1;
    }
    return 0;
}
