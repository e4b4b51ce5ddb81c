// The freight-bill print of the freight-bill list on 500 selected bills, one text page
// each: the pages laid out and written as the text file, and as the ESC/P stream a
// dot-matrix printer receives. Reports the time per page printed. The bills come from
// an in-memory dataset named as the list's, with a remark long enough to fill the
// block at eight lines per inch. Run by hand:
//   build/bench/bench_fretes_ctrc_impressao

#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "platform/data/MemTable.h"
#include "platform/report/RDprint.h"
#include "src/freight/FreteCTRCImpressao.h"

namespace {

constexpr int kFretes = 500;

struct Fretes {
    db::MemTable t;
    Fretes() {
        const char* textos[] = {"NOME_REMETENTE", "END_REMETENTE", "CID_REMETENTE", "UF_REMETENTE", "CPF_CNPJ_REMETENTE",
                                "RG_INSC_REMETENTE", "NOME_DESTINATARIO", "ENDERECO_DESTINATARIO", "CIDADE_DESTINATARIO",
                                "UF_DESTINATARIO", "END_DESTIN", "CID_DESTIN", "UF_DESTIN", "CPF_CNPJ_DESTINATARIO",
                                "RG_INSC_DESTINATARIO", "NOME_CONSIGNATARIO", "ENDERECO_CONSIGNATARIO", "CIDADE_CONSIGNATARIO",
                                "UF_CONSIGNATARIO", "CPF_CNPJ_CONSIGNATARIO", "RG_INSC_CONSIGNATARIO", "DESCRICAO_NATUREZA",
                                "ESPECIE", "MARCA_VEICULO", "PLACA", "CIDADE_PLACA", "UF_PLACA", "CIDADE_COLETA", "CIDADE_ENTREGA",
                                "OBSERVACAO", "NUMERO_RNTRC", "SEGURADORA", "NUMERO_APOLICE", "AVERBACAO"};
        const char* numeros[] = {"NUMERO_CTRC", "CODIGO_FRETE", "QUEMPAGA", "QTDE_VOLUMES", "PESO_FATURA", "M3_LITROS",
                                 "NOTA_SAIDA_TRANSPORTADA", "TOTAL_FATURA", "PESO_FRETE", "VALOR_SUBTOTAL", "VALOR_SEC_CAT",
                                 "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS", "VALOR_TOTAL", "BASE_CALCULO", "ALIQUOTA",
                                 "VALOR_ICMS", "RESPONSAVEL_SEGURO", "PROPRIEDADE_RURAL_REMETENTE",
                                 "PROPRIEDADE_RURAL_DESTINATARIO", "ID_PROPRIEDADE_REMETENTE", "ID_PROPRIEDADE_DESTINATARIO"};
        for (const char* c : textos) t.AddFieldDef(QString::fromLatin1(c), db::FieldType::String, 400);
        for (const char* c : numeros) t.AddFieldDef(QString::fromLatin1(c), db::FieldType::Float);
        t.AddFieldDef(QStringLiteral("DATA_EMISSAO"), db::FieldType::DateTime);
        t.CreateDataSet();
        const QString remark = QStringLiteral("MANTER RESFRIADO DE 0C A 5C. ENTREGA AGENDADA COM O RECEBEDOR. ").repeated(5);
        for (int i = 0; i < kFretes; ++i) {
            t.Append();
            for (const char* c : textos) t.FieldByName(QString::fromLatin1(c)).SetAsString(QStringLiteral("%1 %2").arg(QLatin1String(c)).arg(i));
            t.FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(remark);
            t.FieldByName(QStringLiteral("ENDERECO_DESTINATARIO")).Clear();
            for (const char* c : numeros) t.FieldByName(QString::fromLatin1(c)).SetAsFloat(1000.25 + i);
            t.FieldByName(QStringLiteral("NUMERO_CTRC")).SetAsFloat(10000 + i);
            t.FieldByName(QStringLiteral("QUEMPAGA")).SetAsFloat(i % 2);
            t.FieldByName(QStringLiteral("ALIQUOTA")).SetAsFloat(i % 3 == 0 ? 0 : 12);
            t.FieldByName(QStringLiteral("RESPONSAVEL_SEGURO")).SetAsFloat(i % 6);
            t.FieldByName(QStringLiteral("PROPRIEDADE_RURAL_REMETENTE")).SetAsFloat(0);
            t.FieldByName(QStringLiteral("PROPRIEDADE_RURAL_DESTINATARIO")).SetAsFloat(0);
            t.FieldByName(QStringLiteral("DATA_EMISSAO")).SetAsDateTime(QDateTime(QDate(2026, 1, 1).addDays(i % 365), QTime(0, 0)));
            t.Post();
        }
    }
};

// Lays the 500 bills out, one page each, as the list does.
void imprime(report::TRDprint& rd, db::MemTable& t) {
    freight::ConfiguraImpressoraFrete(rd);
    rd.Abrir();
    bool primeiro = true;
    for (t.First(); !t.Eof(); t.Next()) {
        if (!primeiro) rd.Novapagina();
        primeiro = false;
        freight::ImprimeFreteCTRC(rd, t, QStringLiteral("CAMPO GRANDE"), std::nullopt, std::nullopt);
    }
}

void BM_FretesParaArquivoTexto(benchmark::State& state) {
    Fretes fretes;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("fretes.txt"));
    int paginas = 0;
    for (auto _ : state) {
        report::TRDprint rd;
        imprime(rd, fretes.t);
        rd.gerarTXT(arquivo);
        paginas = rd.Documento()->pageCount();
        rd.Abandonar();
    }
    state.counters["paginas"] = paginas;
    // Seconds per page (shown with its unit prefix: u for microseconds).
    state.counters["tempo_por_pagina"] =
        benchmark::Counter(paginas, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FretesParaArquivoTexto)->Unit(benchmark::kMillisecond);

void BM_FretesParaImpressoraMatricial(benchmark::State& state) {
    Fretes fretes;
    int paginas = 0;
    qsizetype bytes = 0;
    for (auto _ : state) {
        report::TRDprint rd;
        imprime(rd, fretes.t);
        report::TextOutputOptions opcoes;
        opcoes.encoding = report::TextEncoding::Ascii;
        opcoes.printerCodes = true;
        const QByteArray fluxo = rd.Documento()->toBytes(opcoes);
        bytes = fluxo.size();
        paginas = rd.Documento()->pageCount();
        benchmark::DoNotOptimize(fluxo.data());
        rd.Abandonar();
    }
    state.counters["paginas"] = paginas;
    state.counters["bytes"] = static_cast<double>(bytes);
    // Seconds per page (shown with its unit prefix: u for microseconds).
    state.counters["tempo_por_pagina"] =
        benchmark::Counter(paginas, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FretesParaImpressoraMatricial)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
