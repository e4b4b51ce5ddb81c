// The barcode and typeable line of 100,000 boletos spread over the 27 banks, as the
// boleto generation reads them for every title it stores, beside a baseline in the
// same run: the same 44 digits and 54-character line assembled from fields computed
// beforehand with plain string appends. It prints the time per title of both and
// fails when the library takes 20 µs or more per title (medians of interleaved
// repetitions).
// Beside it, 1,000 boletos written as PDF files one by one (GerarPDF, as the module
// writes each title's boleto) and merged into one file (MesclaPDFs), beside a baseline
// that draws the same 1,000 pages, already laid out, straight onto one PDF writer. It
// prints the time per boleto of both and fails when the road takes 40 ms or more per
// boleto or more than four times the baseline.
// No database, no window (Qt's offscreen platform). Run it by hand:
//   build/bench/bench_boleto

#include <cstdio>
#include <memory>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench/ComparacaoBench.h"
#include "platform/report/ReportRender.h"
#include "src/boleto/classes/gbBoleto.h"
#include "src/boleto/classes/gbCobranca.h"
#include "src/frame/U_ORBEX_Arquivos.h"

namespace {

constexpr int benchTitulos = 100000;

const char* const benchBancos[] = {"001", "004", "021", "033", "104", "212", "224", "237", "246",
                                   "275", "329", "341", "347", "356", "399", "409", "422", "453",
                                   "457", "479", "604", "643", "653", "707", "745", "748", "756"};

std::vector<std::unique_ptr<TgbTitulo>> benchLista;

// What the baseline starts from: every field of the code and of the line already known.
struct Campos {
    QString bancoMoeda;  // 4
    QString digito;      // 1
    QString fatorValor;  // 14
    QString campoLivre;  // 25
    QString grupo1, grupo2, grupo3;  // with their digits and dots
};
std::vector<Campos> benchCampos;

void benchPrepara()
{
    benchLista.reserve(benchTitulos);
    for (int i = 0; i < benchTitulos; ++i) {
        auto t = std::make_unique<TgbTitulo>();
        auto& c = t->Cedente.ContaBancaria;
        c.Banco.setCodigo(QString::fromLatin1(benchBancos[i % 27]));
        c.CodigoAgencia = QString::number(1000 + i % 900);
        c.DigitoAgencia = QString::number(i % 10);
        c.PostoAgencia = QStringLiteral("07");
        c.NumeroConta = QString::number(100000 + i % 50000);
        c.DigitoConta = QString::number(i % 10);
        c.TipoConta = QStringLiteral("01");
        c.TipoContrato = QStringLiteral("02");
        c.NumeroContrato = QStringLiteral("123");
        c.DigitoContrato = QStringLiteral("4");
        t->Cedente.CodigoCedente = QString::number(7654321 + i % 1000);
        t->Cedente.DigitoCodigoCedente = QString::number(i % 10);
        t->Cedente.CodigoConvenio = QStringLiteral("1234567");
        t->Cedente.CodigoEmpresaBanco = QStringLiteral("5555");
        t->NossoNumero = QString::number(1000000 + i);
        t->Carteira = QStringLiteral("9");
        t->Parcela = QStringLiteral("1");
        t->DataJuliana = QStringLiteral("4010");
        t->DataVencimento = QDateTime(QDate(2024, 1, 10).addDays(i % 900), QTime(0, 0));
        t->ValorDocumento = Currency::FromUnidades(100LL * (1000 + i * 37LL % 10000000));
        benchLista.push_back(std::move(t));
    }
    benchCampos.reserve(benchTitulos);
    for (const auto& t : benchLista) {
        const auto codigo = t->CodigoBarra();
        const QString& c = codigo->Codigo;
        const QString linha = codigo->LinhaDigitavel();
        benchCampos.push_back({c.left(4), c.mid(4, 1), c.mid(5, 14), c.mid(19), linha.left(11), linha.mid(12, 12),
                               linha.mid(25, 12)});
    }
}

void BM_BoletoBiblioteca(benchmark::State& state)
{
    for (auto _ : state) {
        for (const auto& t : benchLista) {
            const auto codigo = t->CodigoBarra();
            QString linha = codigo->LinhaDigitavel();
            benchmark::DoNotOptimize(linha);
        }
    }
}

void BM_BoletoBase(benchmark::State& state)
{
    for (auto _ : state) {
        for (const Campos& c : benchCampos) {
            QString codigo;
            codigo.reserve(44);
            codigo += c.bancoMoeda;
            codigo += c.digito;
            codigo += c.fatorValor;
            codigo += c.campoLivre;
            QString linha;
            linha.reserve(54);
            linha += c.grupo1;
            linha += u' ';
            linha += c.grupo2;
            linha += u' ';
            linha += c.grupo3;
            linha += u' ';
            linha += c.digito;
            linha += u' ';
            linha += c.fatorValor;
            benchmark::DoNotOptimize(codigo);
            benchmark::DoNotOptimize(linha);
        }
    }
}

BENCHMARK(BM_BoletoBiblioteca)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_BoletoBase)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The PDF road: 1,000 titles over the four layouts, one page each.
constexpr int benchPaginas = 1000;
const char* const benchBancosPagina[] = {"341", "237", "104", "021", "399", "033"};
std::vector<std::unique_ptr<TgbTitulo>> benchPdfTitulos;
std::vector<report::PreparedReport> benchPdfPaginas;

void benchPreparaPdf()
{
    for (int i = 0; i < benchPaginas; ++i) {
        auto t = std::make_unique<TgbTitulo>();
        t->Assign(*benchLista[std::size_t(i)]);
        t->Cedente.ContaBancaria.Banco.setCodigo(QString::fromLatin1(benchBancosPagina[i % 6]));
        t->CobrancaRegistrada = i % 12 == 4 ? 0 : 1;
        t->NumeroDocumento = QStringLiteral("NF%1").arg(50000 + i);
        t->LocalPagamento = QStringLiteral("Pagável em qualquer banco até o vencimento");
        t->Cedente.Nome = QStringLiteral("Frigorífico Boa Carne Ltda");
        t->Sacado.Nome = QStringLiteral("Pecuária Três Irmãos Ltda %1").arg(i);
        t->Sacado.TipoInscricao = tiPessoaJuridica;
        t->Sacado.NumeroCPFCGC = QStringLiteral("12345678000195");
        t->Sacado.Endereco.Rua = QStringLiteral("Rua das Palmeiras");
        t->Sacado.Endereco.Numero = QString::number(i);
        t->Sacado.Endereco.Cidade = QStringLiteral("Goiânia");
        t->Sacado.Endereco.setEstado(QStringLiteral("GO"));
        t->Sacado.Endereco.setCEP(QStringLiteral("74000100"));
        t->GeraObsevacaoPadraoVariaveis = 1;
        t->ValorMoraJuros = Currency(0.5);
        t->Instrucoes = QStringList{QStringLiteral("Não receber após 30 dias do vencimento")};
        benchPdfPaginas.push_back(t->BoletoPreenchido()->Preparar());
        benchPdfTitulos.push_back(std::move(t));
    }
}

void BM_BoletoPdfMesclado(benchmark::State& state)
{
    for (auto _ : state) {
        QStringList arquivos;
        arquivos.reserve(benchPaginas);
        QStringList mensagem;
        for (const auto& t : benchPdfTitulos)
            arquivos << t->GerarPDF(QStringLiteral("X"), QStringLiteral("A"), mensagem);
        const QString mesclado = MesclaPDFs(arquivos, QStringLiteral("bench_boletos.pdf"));
        state.PauseTiming();
        for (const QString& a : arquivos)
            QFile::remove(a);
        QFile::remove(mesclado);
        state.ResumeTiming();
    }
}

void BM_BoletoPdfDireto(benchmark::State& state)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("direto.pdf"));
    for (auto _ : state) {
        QPdfWriter escritor(caminho);
        escritor.setResolution(1200);
        escritor.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter pintor(&escritor);
        for (std::size_t i = 0; i < benchPdfPaginas.size(); ++i) {
            if (i > 0)
                escritor.newPage();
            report::renderPage(benchPdfPaginas[i], 0, pintor);
        }
        pintor.end();
    }
}

BENCHMARK(BM_BoletoPdfMesclado)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);
BENCHMARK(BM_BoletoPdfDireto)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::ArgumentosComparacao argumentos(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchPrepara();
    benchPreparaPdf();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    int resultado = 0;
    const auto base = reporter.times.find("BM_BoletoBase");
    const auto biblioteca = reporter.times.find("BM_BoletoBiblioteca");
    if (base != reporter.times.end() && biblioteca != reporter.times.end()) {
        // The reporter keeps milliseconds per iteration of 100,000 titles.
        const double porTitulo = biblioteca->second * 1000.0 / benchTitulos;
        const double basePorTitulo = base->second * 1000.0 / benchTitulos;
        std::printf("\n%d titles over 27 banks: barcode and typeable line %.2f µs per title, "
                    "baseline of precomputed fields %.2f µs per title (limit 20 µs)\n",
                    benchTitulos, porTitulo, basePorTitulo);
        if (porTitulo >= 20.0)
            resultado = 2;
    }
    const auto mesclado = reporter.times.find("BM_BoletoPdfMesclado");
    const auto direto = reporter.times.find("BM_BoletoPdfDireto");
    if (mesclado != reporter.times.end() && direto != reporter.times.end()) {
        const double porBoleto = mesclado->second / benchPaginas;
        const double basePorBoleto = direto->second / benchPaginas;
        const double razao = mesclado->second / direto->second;
        std::printf("%d boletos: each written with GerarPDF and merged %.2f ms per boleto, one PDF drawn "
                    "directly %.2f ms per boleto, ratio %.2f (limits 40 ms and 4x)\n",
                    benchPaginas, porBoleto, basePorBoleto, razao);
        if (porBoleto >= 40.0 || razao > 4.0)
            resultado = 2;
    }
    return resultado;
}
