# The in-house DFe server (module WS_MDE, interface ITZV), RPC style with SOAP encoding:
# whether the XML of an access key is stored for a group (one byte), the NF-e destined
# to a company in a period, and the seven application-server operations of the
# multi-tier data interface. Every record member is required and always written.
#
# AS_GetRecords (CommandText), AS_Execute (CommandText) and ConsultaNotasDestinadas
# (customwhere) carry statement text to the server: user input must never reach them.

namespace U_TZV "urn:U_TZV"
namespace U_TZV_ITZV "urn:U_TZV-ITZV"

service ITZV rpc namespace=U_TZV_ITZV action="urn:U_TZV-ITZV#%operationName%" charset=utf-8 endpoint=ORBEX_WS_DFE_URL,ws/dfe_url result=none

record NFeStruct (U_TZV): chave string; situacao string; serie string; dtautorizacao string; dtemissao string; dtcancelamento string; docdestinatario string; nomedestinatario string; cnpj string; nnf int; codnf int; xmldestinatario string; eventos int; email string
list NFeStructArray (U_TZV): NFeStruct item item

operation AS_ApplyUpdates: ProviderName string; Delta any; MaxErrors int; OwnerData any, in and out; ErrorCount int, out -> any
operation AS_GetRecords: ProviderName string; Count int; Options int; CommandText string; Params any, in and out; OwnerData any, in and out; RecsOut int, out -> any
operation AS_DataRequest: ProviderName string; Data any -> any
operation AS_GetProviderNames: none -> any
operation AS_GetParams: ProviderName string; OwnerData any, in and out -> any
operation AS_RowRequest: ProviderName string; Row any; RequestType int; OwnerData any, in and out -> any
operation AS_Execute: ProviderName string; CommandText string; Params any, in and out; OwnerData any, in and out -> none
operation XmlArmazenado: grupo string; chave string -> unsignedByte
operation ConsultaNotasDestinadas: grupo string; cnpj string; datainicial string; datafinal string; limit int; customwhere string -> NFeStructArray
