#include "editing/NewItemEditor.h"

void OpenNewItemEditor(CSession& /*session*/, CUserPort& /*port*/)
{
}
