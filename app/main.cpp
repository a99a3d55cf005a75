/*
 * Initializes the application with its resources, creates the form, then runs it.
 */
#include "ProgramResources.h"
#include "TApplication.h"
#include "Unit1.h"

int main() {
  Application->Initialize(ProgramResources);
  Application->CreateForm(Form1);
  Application->Run();
  return 0;
}
