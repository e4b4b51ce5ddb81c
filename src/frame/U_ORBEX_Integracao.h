#pragma once

// Hooks into the ERP's integration console: the stored procedures configured per
// integration resource in ORBEX_MAT.INTEGRACAO_API and ORBEX_MAT.INTEGRACAO_RECURSO.

#include <QString>

// The resources of the integration console, in the console's order; a resource's
// configured name (NOME_RECURSO) is its enumerator without the leading "ri".
enum TRecursoIntegracaoProtheus {
    riGRUPO,
    riFAMILIA,
    riPRODUTO,
    riRECEBIMENTOANIMAIS,
    riACERTOPECUARISTA,
    riABATE,
    riQUARTEIO,
    riDESOSSA,
    riRECLASSIFICACAO,
    riREPROCESSO,
    riINVENTARIO,
    riROMANEIOEXPEDICAO,
    riDEVOLUCAOFISICA,
    riRECEPCAOPRODUTO,
};

// "ACERTOPECUARISTA" for riACERTOPECUARISTA.
QString NomeRecursoIntegracao(TRecursoIntegracaoProtheus recurso);

// True when an API whose name contains "PROTHEUS" has a URL.
bool IntegracaoProtheusAtiva();

// True when the resource (name compared without case) belongs to an API whose name
// contains `nomeApi` (without case) and that has a URL.
bool RecursoIntegracaoConfigurado(const QString& nomeApi, const QString& nomeRecurso);

// Runs the console's stored procedure configured for the resource with the key and
// the operation letter (0 "I", 1 "U", 2 "D"; any other value none), plus `extra`
// for riRECLASSIFICACAO. The arguments are bound, never written into the statement.
//
// The configured name must be a schema-qualified routine name ("SCHEMA.ROUTINE" or
// "SCHEMA.PACKAGE.ROUTINE", letters, digits and underscores); anything else is
// refused before it reaches the server. A package routine is the stand-in
// "schema.package__routine".
//
// Reports its own failures (resource not configured, name refused, the database's
// message) to the user and returns false; true when the procedure ran. Inside an
// open transaction the call runs under a savepoint, so that a failing procedure
// leaves the caller's transaction usable, as a failed statement does on the plant's
// server.
bool ExecutaRecursoIntegracao(TRecursoIntegracaoProtheus recurso, const QString& chave, int operacao,
                              const QString& extra = {});

// The routine that a configured procedure name stands for ("orbex_mat.pkg_x__proc"
// for "ORBEX_MAT.PKG_X.PROC"), or an empty text when the name is not a
// schema-qualified routine name.
QString RotinaRecursoIntegracao(const QString& storedProcedure);
