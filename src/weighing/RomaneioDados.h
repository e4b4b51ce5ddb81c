#pragma once

// What the weighing romaneios read of a slaughter lot, as rows. The printers ask
// a source for each set when they need it (the summaries per species and range),
// so the same composition serves the order editor's open datasets, the e-mail's
// work queries and the tests' hand-made lots.

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace weighing {

// The lot header (Q_PesagemCarcaca's current row). Values the slip prints as the
// query gives them are kept as their text.
struct CabecalhoLote {
    double lote = 0;            // Lote
    QString numeroLote;         // NUMERO_LOTE
    QString sequencia;          // SEQUENCIA
    QString ordemCompra;        // Ordem Compra
    QString pecuarista;         // Pecuarista
    QString propriedade;        // Propriedade Rural
    QString cidade;             // Cidade
    QString uf;                 // UF
    QString cabecas;            // Cabeças
    QString especie;            // Espécie
    QString destino;            // DESCRICAO_DESTINO
    QString observacoes;        // OBSERVACOES
    QString dataInicio;         // DATA_INICIO, "DD/MM/YYYY" text or empty
    QString horaInicio;         // HORA_INICIO, "HH:MM" text or empty
    QDate dataAbate;            // DATA_ABATE of the order
};

// One row of the weighing list (Q_Principal).
struct PesagemLinha {
    double idCarcacaPesagem = 0;
    QString especie;             // Espécie
    double carcaca1 = 0;         // Número Carcaça1
    double peso1 = 0;            // Peso
    double carcaca2 = 0;         // Número Carcaça2
    double peso2 = 0;            // Peso2
    double total = 0;            // Total
    double idTipificacaoGado = 0;
    QString pesagemUnica;        // PESAGEM_UNICA: "U" for a species weighed whole
    double sequenciaAbateRegistro = 0;  // SEQUENCIA_ABATE_REGISTRO (0 without a register)
    double item = 0;             // Item: the row's number in the list
    double pesoArroba = 0;       // Peso@
};

// Q_Totalizacao's row.
struct Totalizacao {
    double totalFinal = 0;       // Total Final
    double qtdeCabecas = 0;      // Qtde Cabeças
    double media = 0;            // Média
    double mediaArroba = 0;      // Média Arroba
    double qtdeCabecasItens = 0;
    double totalFinalItens = 0;
    double mediaItens = 0;
    double mediaArrobaItem = 0;
    double totalArroba = 0;      // TOTAL@
};

struct EspecieTotal {
    double idEspecieGado = 0;
    QString descricao;
};

// A row of the classification, typification or quality table.
struct LinhaResumo {
    QString descricao;
    double quantidade = 0;
    double peso = 0;
    double media = 0;
};

// A row of the layout-D table.
struct LinhaLayoutD {
    QString especie;
    QString classificacao;
    QString tipificacao;
    QString qualidade;
    double quantidade = 0;
    double peso = 0;
    double media = 0;
};

// A row of the priced romaneio's classification table: one per classification
// and price of the lot.
struct LinhaPrecoClassificacao {
    QString descricao;
    double quantidade = 0;
    double peso = 0;
    double media = 0;        // Média
    double mediaArroba = 0;  // Média@
    double valorArroba = 0;  // Valor@
};

// The weighing range the summaries cover (first and last ID_CARCACA_PESAGEM).
struct FaixaPesagens {
    double primeira = 0;
    double ultima = 0;
};

// The data of one lot's romaneio. A species of 0 means every species.
class FonteRomaneio {
public:
    virtual ~FonteRomaneio() = default;

    virtual QString nomeEmpresa() = 0;               // first 30 characters of RAZAO_SOCIAL
    virtual QString layoutCarcaca() = 0;             // layout_pesagem_carcaca as stored
    virtual CabecalhoLote cabecalho() = 0;
    virtual std::vector<PesagemLinha> pesagens() = 0;
    virtual Totalizacao totalizacao(double especie, const FaixaPesagens& faixa) = 0;
    virtual std::vector<EspecieTotal> totalEspecie(const FaixaPesagens& faixa) = 0;
    virtual std::vector<LinhaResumo> totalClassificacao(double especie, const FaixaPesagens& faixa) = 0;
    virtual std::vector<LinhaResumo> totalTipificacao(double especie, const FaixaPesagens& faixa) = 0;
    virtual std::vector<LinhaResumo> totalQualidade(double especie, const FaixaPesagens& faixa) = 0;
    virtual std::vector<LinhaLayoutD> totalLayoutD(const FaixaPesagens& faixa) = 0;
    // SIGLA of the typification; nullopt when there is no such typification.
    virtual std::optional<QString> siglaTipificacao(double idTipificacao) = 0;
    virtual std::vector<LinhaPrecoClassificacao> precosClassificacao(double especie, const FaixaPesagens& faixa) = 0;
    // Distinct species among the lot's weighings in the range.
    virtual int quantidadeEspecies(const FaixaPesagens& faixa) = 0;
};

}  // namespace weighing
