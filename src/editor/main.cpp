// mojinomori-editor [FOLDER]: the teachers' editor of the quiz's level files.
#include "EditorProgram.h"

int main(int argc, char *argv[])
{
    return runEditor(argc, argv);
}
