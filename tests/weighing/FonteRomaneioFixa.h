#pragma once

// A hand-made slaughter lot for the romaneio tests: every set the printers ask
// for is written here by hand, so the goldens follow from these values alone.

#include <QString>
#include <QStringList>

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "src/weighing/RomaneioDados.h"

namespace weighing::teste {

// One page line from texts at their columns (no two overlapping), as a reader
// of the slip would write it down.
inline QString linha(std::initializer_list<std::pair<int, const char*>> textos) {
    QString out;
    for (const auto& [coluna, texto] : textos) {
        while (out.size() < coluna - 1) out += u' ';
        out += QString::fromUtf8(texto);
    }
    return out;
}

inline QString tracos(int n) { return QString(n, u'-'); }

struct FonteFixa : FonteRomaneio {
    QString empresa = QStringLiteral("FRIGORIFICO MODELO LTDA");
    QString layout;
    CabecalhoLote cab;
    std::vector<PesagemLinha> lista;
    std::map<double, Totalizacao> totais;
    std::vector<EspecieTotal> especies;
    std::map<double, std::vector<LinhaResumo>> classif, tipif, qualid;
    std::vector<LinhaLayoutD> tabelaD;
    std::map<double, std::vector<LinhaPrecoClassificacao>> precos;
    std::map<double, QString> siglas;
    int qtdeEspecies = 0;
    bool falhaNosTotais = false;
    std::vector<FaixaPesagens> faixasPedidas;

    FonteFixa() {
        cab.lote = 26801;
        cab.numeroLote = "12";
        cab.sequencia = "2";
        cab.ordemCompra = "26801";
        cab.pecuarista = "JOSE DA SILVA";
        cab.propriedade = "FAZENDA BOA VISTA";
        cab.cidade = "CAMPO GRANDE";
        cab.uf = "MS";
        cab.cabecas = "3";
        cab.especie = "BOI";
        cab.destino = "MI - MERCADO INTERNO";
        cab.observacoes = "LOTE TESTE";
        cab.dataInicio = "15/03/2026";
        cab.horaInicio = "07:30";
        cab.dataAbate = QDate(2026, 3, 14);
        lista = {
            {101, "BOI", 1, 260.5, 2, 258.25, 518.75, 1, "", 5, 1, 34.58},
            {102, "BOI", 3, 270, 4, 271.4, 541.4, 2, "", 0, 2, 36.09},
            {103, "VACA", 0, 150.126, 0, 0, 150.126, 3, "U", 0, 3, 10.01},
        };
        siglas = {{1, "M"}, {2, "N"}};
        totais[0] = {1210.276, 3, 403.43, 26.9, 3, 1210.276, 403.43, 26.9};
        totais[1] = {1060.15, 2, 530.08, 35.34, 2, 1060.15, 530.08, 35.34, 70.67};
        totais[2] = {150.126, 1, 150.13, 10.01, 1, 150.126, 150.13, 10.01, 10.00};
        // two price rows of one classification: each counts all its weighings
        precos[1] = {{"PESADO", 2, 1060.15, 530.08, 35.338, 310.5}, {"PESADO", 2, 1060.15, 530.08, 35.338, 305}};
        especies = {{1, "BOI"}, {2, "VACA"}};
        classif[1] = {{"PESADO", 2, 1060.15, 530.08}};
        tipif[1] = {{"MEDIA", 1.5, 788.75, 0}, {"AUSENTE", 0.5, 271.4, 0}};
        qualid[1] = {{"NORMAL", 2, 1060.15, 530.08}};
        tipif[2] = {{"ESCASSA", 1, 150.126, 0}};
        qualid[2] = {{"NORMAL", 1, 150.126, 150.13}};
        tabelaD = {{"BOI", "PESADO", "MEDIA", "NORMAL", 1.5, 788.75, 525.83},
                   {"BOI", "PESADO", "AUSENTE", "NORMAL", 0.5, 271.4, 271.4},
                   {"VACA", "", "ESCASSA", "NORMAL", 1, 150.126, 150.13}};
        qtdeEspecies = 2;
    }

    QString nomeEmpresa() override { return empresa; }
    QString layoutCarcaca() override { return layout; }
    CabecalhoLote cabecalho() override { return cab; }
    std::vector<PesagemLinha> pesagens() override { return lista; }
    Totalizacao totalizacao(double especie, const FaixaPesagens& faixa) override {
        if (falhaNosTotais) throw std::runtime_error("falha simulada do banco");
        faixasPedidas.push_back(faixa);
        return totais.at(especie);
    }
    std::vector<EspecieTotal> totalEspecie(const FaixaPesagens&) override { return especies; }
    std::vector<LinhaResumo> totalClassificacao(double e, const FaixaPesagens&) override { return classif[e]; }
    std::vector<LinhaResumo> totalTipificacao(double e, const FaixaPesagens&) override { return tipif[e]; }
    std::vector<LinhaResumo> totalQualidade(double e, const FaixaPesagens&) override { return qualid[e]; }
    std::vector<LinhaLayoutD> totalLayoutD(const FaixaPesagens&) override { return tabelaD; }
    std::optional<QString> siglaTipificacao(double id) override {
        const auto it = siglas.find(id);
        if (it == siglas.end()) return std::nullopt;
        return it->second;
    }
    std::vector<LinhaPrecoClassificacao> precosClassificacao(double e, const FaixaPesagens&) override {
        return precos[e];
    }
    int quantidadeEspecies(const FaixaPesagens&) override { return qtdeEspecies; }
};

}  // namespace weighing::teste
