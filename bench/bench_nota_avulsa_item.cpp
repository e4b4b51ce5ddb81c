// One more item saved on a manual invoice of 300 items, as the items grid saves it:
// the header saved first, then the item through the item editor's save (the checks
// before post, the row applied, the tax lines generated, the discounts spread over the
// items, the items read again, the header's totals summed from them, the tax lines
// generated again) in one transaction; beside the server time of the statements that
// save sent, replayed through libpq on the same connection in the same run, plainly and
// prepared, in one transaction rolled back. The save must stay at or below 1.3 times the
// prepared replay, by the medians of interleaved repetitions, and send as many
// statements on 300 items as on 30: the totals are summed from the rows already read,
// never a statement per item.
//
// The plant is the demo plant cloned from the test template; its invoice 996351
// (db/demo/99_nota_avulsa_tributacao.sql, company 1, which issues NF-e: the generation
// never asks) is grown to 300 items. The item saved is removed again outside the timed
// part, so every iteration saves the 301st. Run it by hand:
//   eval "$(scripts/pg.sh env)"; build/bench/bench_nota_avulsa_item

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QApplication>
#include <QString>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include "bench/ComandosNus.h"
#include "bench/ComparacaoBench.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "src/forms/C_DetailGrid2.h"
#include "src/frame/U_Biblioteca.h"
#include "src/outgoing/NotaAvulsaEditorItem.h"
#include "src/outgoing/U_Nota_Avulsa.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr int benchItens = 300;
constexpr int benchItensPoucos = 30;

// Copies of the invoice's unit item, up to `%1` items in all.
const char* const benchItensSql = R"SQL(
INSERT INTO orbex_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
       sequencial_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total,
       desconto_percentual, desconto_valor, codigo_natureza_operacao, codigo_situacao_tributaria, modalidade_icms, icms,
       base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, situacao_tributaria_ipi, situacao_tributaria_pis,
       aliquota_percentual_pis, base_calculo_pis, valor_pis_nfe, situacao_tributaria_cofins, aliquota_percentual_cofins,
       base_calculo_cofins, valor_cofins_nfe)
SELECT 3100000 + g, i.sequencial_nota_saida, i.tipo, i.codigo_produto, i.sequencial_produto, i.descricao || ' ' || g,
       i.codigo_unidade_medida, 1 + g % 40, i.peso, i.valor_unitario, (1 + g % 40) * i.valor_unitario, 0, 0,
       i.codigo_natureza_operacao, i.codigo_situacao_tributaria, i.modalidade_icms, i.icms,
       (1 + g % 40) * i.valor_unitario, i.aliquota_icms_nfe, round((1 + g % 40) * i.valor_unitario * 0.12, 2),
       i.situacao_tributaria_ipi, i.situacao_tributaria_pis, i.aliquota_percentual_pis, 0, 0, i.situacao_tributaria_cofins,
       i.aliquota_percentual_cofins, 0, 0
  FROM orbex_mat.item_nota_servico i,
       generate_series((SELECT count(*) FROM orbex_mat.item_nota_servico WHERE sequencial_nota_saida = 996351) + 1, %1) g
 WHERE i.sequencial_item_nota_servico = 996352;
)SQL";

// The item editor of the save: what it does to the item query (insert, type, save
// through the base editor); its checks pass.
class BenchEditorItem : public TF_DetailGrid2, public outgoing::EditorItemNota {
public:
    explicit BenchEditorItem(QWidget* owner = nullptr) : TF_DetailGrid2(owner, QStringLiteral("F_BenchEditorItem")) {}
    TF_DetailGrid2& Formulario() override { return *this; }
    bool NaTela() const override { return true; }
    bool LancarItemValorTotal() const override { return false; }
    bool NotaComplementar() const override { return false; }
    bool ControlePatrimonial() const override { return false; }
    QString OperacaoControlePatrimonial() const override { return {}; }
    QString MetodoPisCofins() const override { return QStringLiteral("METODO_A"); }
    bool AbaImpostosVisivel() const override { return true; }
    bool AbaIvaVisivel() const override { return false; }
    int QuantidadeBens() const override { return 0; }
    void Valor_Total() override {}
    void Valor_Unitario() override {}
    bool ValidaProdutoServico() override { return true; }
    void parametros_pis_cofins_metodo_b() override {}
    void SetValorTotalProdutosNota(double) override {}
    void Foca(outgoing::CampoItem) override {}
};

using testsupport::PgConn;

std::unique_ptr<testsupport::TestDatabase> benchBase;
PgConn benchHost{nullptr, &PQfinish};
TF_Nota_Avulsa* benchLista = nullptr;
TF_Nota_Avulsa_Detalhe* benchEditor = nullptr;
BenchEditorItem* benchItem = nullptr;
ui::ScriptedSeam* benchSeam = nullptr;
std::vector<db::Database::SentStatement> benchEnviadas;
bench::PreparadosNus benchPreparados;

void benchDigita(db::Query& i) {
    auto f = [&i](const char* c) -> db::Field& { return i.FieldByName(QString::fromLatin1(c)); };
    f("CODIGO_PRODUTO").SetAsInteger(26502);
    f("SEQUENCIAL_PRODUTO").SetAsInteger(26502);
    f("DESCRICAO").SetAsString(QStringLiteral("MIUDOS BOVINOS"));
    f("CODIGO_UNIDADE_MEDIDA").SetAsString(QStringLiteral("UN"));
    f("QUANTIDADE").SetAsFloat(12);
    f("VALOR_UNITARIO").SetAsFloat(12.5);
    f("VALOR_TOTAL").SetAsFloat(150);
    f("CODIGO_NATUREZA_OPERACAO").SetAsInteger(5101);
    f("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(QStringLiteral("000"));
    f("ICMS").SetAsFloat(12);
    f("BASE_CALCULO_ICMS").SetAsFloat(150);
    f("VALOR_ICMS_NFE").SetAsFloat(18);
    f("SITUACAO_TRIBUTARIA_IPI").SetAsString(QStringLiteral("50"));
    f("SITUACAO_TRIBUTARIA_PIS").SetAsString(QStringLiteral("1"));
    f("SITUACAO_TRIBUTARIA_COFINS").SetAsString(QStringLiteral("1"));
}

// One item added through the grid's command; false when it was not saved.
bool benchSalvaItem() {
    bool salvou = false;
    benchSeam->OnShowModal([&salvou](QWidget& janela) {
        auto& editor = dynamic_cast<BenchEditorItem&>(janela);
        benchDigita(*editor.MainTable);
        editor.Grava();
        salvou = true;
        return int(ui::mrOk);
    });
    benchEditor->B_Adiciona_Item->Click();
    return salvou;
}

// The saved item taken out again, so the next save is the 301st again.
void benchRetiraItem() {
    benchBase->exec(QStringLiteral("DELETE FROM orbex_mat.item_nota_servico WHERE sequencial_nota_saida = 996351"
                                   " AND sequencial_item_nota_servico < 3000000 AND sequencial_item_nota_servico NOT IN (996351, 996352)"));
    db::Query& itens = benchEditor->Q_Item_Servico;
    itens.Close();
    itens.Open();
}

// The statements one save sends, without its transaction's own BEGIN and COMMIT.
std::vector<db::Database::SentStatement> benchCaptura() {
    std::vector<db::Database::SentStatement> enviadas;
    db::Data_Base().OnStatementSent = [&enviadas](const db::Database::SentStatement& s) {
        if (s.sql != "BEGIN" && s.sql != "COMMIT") enviadas.push_back(s);
    };
    const bool salvou = benchSalvaItem();
    db::Data_Base().OnStatementSent = nullptr;
    benchRetiraItem();
    if (!salvou) {
        std::fprintf(stderr, "bench_nota_avulsa_item: the item was not saved\n");
        std::exit(1);
    }
    return enviadas;
}

void benchCresce(int itens) {
    benchBase->exec(QString::fromUtf8(benchItensSql).arg(itens));
    benchBase->exec(QStringLiteral("VACUUM ANALYZE orbex_mat.item_nota_servico"));
    benchRetiraItem();
}

void benchPrepara() {
    benchBase = std::make_unique<testsupport::TestDatabase>(testsupport::TestDatabase::Template::Demo);
    benchHost = testsupport::conectaComoHost(*benchBase);
    faturamento::DBSync(reinterpret_cast<std::intptr_t>(benchHost.get()));
    benchLista = ui::Create<TF_Nota_Avulsa>(nullptr);
    benchLista->Show();
    benchItem = ui::Create<BenchEditorItem>(nullptr);
    db::Query& nota = benchLista->Q_Nota_Saida;
    if (!nota.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 996351)) {
        std::fprintf(stderr, "bench_nota_avulsa_item: invoice 996351 is not listed\n");
        std::exit(1);
    }
    // The editor as its showing leaves it, without the modal loop the bench cannot wait in.
    benchEditor = F_Nota_Avulsa_Detalhe;
    benchEditor->MainTable = &nota;
    benchEditor->EditorItem = benchItem;
    nota.Edit();
    benchEditor->FormShow(benchEditor);

    // Each size is measured on its third save: by then the statements are prepared and
    // the header's stored total is the one the save writes again (a new total would
    // add the titles' removal to the save).
    const auto estavel = [] {
        benchCaptura();
        benchCaptura();
        return benchCaptura();
    };
    benchCresce(benchItensPoucos);
    const size_t poucos = estavel().size();
    benchCresce(benchItens);
    benchEnviadas = estavel();
    if (benchEditor->Q_Item_Servico.RecordCount() != benchItens) {
        std::fprintf(stderr, "bench_nota_avulsa_item: the invoice has %d items\n", benchEditor->Q_Item_Servico.RecordCount());
        std::exit(1);
    }
    if (benchEnviadas.size() != poucos) {
        std::fprintf(stderr, "bench_nota_avulsa_item: %zu statements on %d items, %zu on %d\n", benchEnviadas.size(), benchItens, poucos,
                     benchItensPoucos);
        std::exit(2);
    }
    // The replay runs in a transaction of its own that is rolled back.
    db::Database::SentStatement inicio;
    inicio.sql = "BEGIN";
    db::Database::SentStatement fim;
    fim.sql = "ROLLBACK";
    benchEnviadas.insert(benchEnviadas.begin(), inicio);
    benchEnviadas.push_back(fim);
}

void BM_ItemGravado(benchmark::State& state) {
    for (auto _ : state) {
        if (!benchSalvaItem()) {
            state.SkipWithError("the item was not saved");
            return;
        }
        state.PauseTiming();
        benchRetiraItem();
        state.ResumeTiming();
    }
    state.counters["itens"] = benchItens;
    state.counters["comandos"] = static_cast<double>(benchEnviadas.size() - 2);
}

void BM_ComandosNus(benchmark::State& state) { bench::ReplayNu(state, benchHost.get(), benchEnviadas); }

void BM_ComandosNusPreparados(benchmark::State& state) {
    QByteArray erro;
    for (auto _ : state) {
        if (!bench::RepeteComandosNus(benchHost.get(), benchEnviadas, erro, &benchPreparados)) {
            state.SkipWithError(erro.constData());
            return;
        }
    }
    state.counters["comandos"] = static_cast<double>(benchEnviadas.size() - 2);
}

BENCHMARK(BM_ComandosNus)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(5);
BENCHMARK(BM_ComandosNusPreparados)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(5);
BENCHMARK(BM_ItemGravado)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    const bench::ArgumentosComparacao argumentos(argc, argv);
    // Nothing is waited for: a message would be a failure of the run, answered and shown.
    ui::ScriptedSeam seam;
    benchSeam = &seam;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchPrepara();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const QString& texto : seam.Texts()) std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
    bench::ImprimeCache(db::Data_Base());
    const size_t comandos = benchEnviadas.size() - 2;
    benchEditor->MainTable->Cancel();
    benchItem->Free();
    benchLista->Free();
    faturamento::LibExit();
    faturamento::FinalizaModulo();
    benchHost.reset();
    benchBase.reset();

    const auto nus = reporter.times.find("BM_ComandosNus");
    const auto preparados = reporter.times.find("BM_ComandosNusPreparados");
    const auto item = reporter.times.find("BM_ItemGravado");
    if (nus == reporter.times.end() || preparados == reporter.times.end() || item == reporter.times.end())
        return seam.messages.empty() ? 0 : 1;
    std::printf("\none more item on a manual invoice of %d items: %zu statements a save (as many on %d items)\n", benchItens, comandos,
                benchItensPoucos);
    const bool dentro = bench::ImprimeBases("saving the item", item->second, nus->second, preparados->second, 1.3);
    return seam.messages.empty() && dentro ? 0 : 2;
}
