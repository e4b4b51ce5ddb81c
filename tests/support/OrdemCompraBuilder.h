#pragma once

// A purchase order of the stand-in plant in a few lines, for tests: its farmer (an
// entity related as farmer, with its farmer row and a farm), items, slaughter lots
// with their price rows and carcass weighings, truck weighings, receipts and
// settlements. The references it needs (company 1, production line, currency, the
// company's parameters, species, entity kinds) are added when the database lacks
// them, so the builder works on both templates.
//
//   const qint64 ordem = OrdemCompraBuilder(base).situacao("AP").item(1, 20, 18.5, 310)
//                            .lote({{"peso", 5000}, ...}).cria();

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace testsupport {

class TestDatabase;

// One price row of a lot: gross weight, discount (percent and kilograms), yield
// (percent) and the net weight stored.
struct PrecoLote {
    double peso = 0;
    double desconto = 0;
    double descontoPeso = 0;
    double aproveitamento = 100;
    double pesoLiquido = 0;
    int quantidade = 1;
};

class OrdemCompraBuilder {
public:
    explicit OrdemCompraBuilder(const TestDatabase& base);

    OrdemCompraBuilder& empresa(int codigo);
    OrdemCompraBuilder& situacao(const QString& codigo);
    OrdemCompraBuilder& observacao(const QString& texto);
    // A row of ORDEM_COMPRA_GADO set after the rest (name, value).
    OrdemCompraBuilder& coluna(const QString& nome, const QVariant& valor);
    OrdemCompraBuilder& item(int especie, int quantidade, double pesoMedio, double valorArroba);
    // A lot with its price rows and `carcacas` carcass weighings.
    OrdemCompraBuilder& lote(std::vector<PrecoLote> precos, int carcacas = 0);
    OrdemCompraBuilder& pesagem();
    OrdemCompraBuilder& recebimento();
    OrdemCompraBuilder& acerto(bool cancelado = false);

    // Writes everything; the order's id.
    qint64 cria();
    // Ids of the lots written by the last cria(), in order.
    const std::vector<qint64>& lotes() const { return lotes_; }

private:
    void garanteReferencias() const;
    qint64 proximo(const QString& sequencia) const;

    const TestDatabase& base_;
    int empresa_ = 1;
    QString situacao_ = QStringLiteral("PE");
    QString observacao_;
    std::vector<std::pair<QString, QVariant>> colunas_;
    struct Item {
        int especie;
        int quantidade;
        double pesoMedio;
        double valorArroba;
    };
    std::vector<Item> itens_;
    struct Lote {
        std::vector<PrecoLote> precos;
        int carcacas;
    };
    std::vector<Lote> lotesACriar_;
    int pesagens_ = 0;
    int recebimentos_ = 0;
    std::vector<bool> acertos_;
    std::vector<qint64> lotes_;
};

}  // namespace testsupport
