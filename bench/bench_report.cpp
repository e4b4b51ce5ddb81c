// The printing of a big browse list: a 10,000-row listing prepared and written to
// PDF, and the same grid written to an XLSX workbook. Reports the time per page and
// per row. Run by hand:
//   build/bench/bench_report

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>

#include <memory>

#include <benchmark/benchmark.h>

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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
