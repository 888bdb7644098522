#pragma once
// Edit > Save as template, Edit > Add next > Template and Edit > Add child > Template.
#include <string>

class CSession;
class CUserPort;

// The template library's path inside DATA/; empty when the catalogue names none, or names it with a folder part.
std::string TemplateLibraryPath(const CSession& session);
// Keeps the selected subtree as a new template: the library section is written first, then the entry is added and
// the target file written. A failed write is reported and leaves the catalogue and the library as they were; so
// does a library that is there and cannot be read to its end, and then nothing is written.
void SaveAsTemplate(CSession& session, CUserPort& port);
// Inserts a chosen template's items after the selected node, or as the selected formation's first children. One
// undo step. A library that is there and cannot be read to its end inserts nothing and is reported.
void AddTemplateNext(CSession& session, CUserPort& port);
void AddTemplateChild(CSession& session, CUserPort& port);
// Whether those commands would act on the selection (the menu greys them otherwise).
bool CanSaveAsTemplate(const CSession& session);
bool CanAddTemplate(const CSession& session, bool asChild);
