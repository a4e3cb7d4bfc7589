// Stands in for the quiz in the launcher's tests: writes the folder it was
// started in to started.txt in that folder: the number of its arguments on
// the first line, then the folder's path to the end of the file.
// The file appears whole (written aside, then renamed), so a test waiting
// for it never reads half of it.

#include <filesystem>
#include <fstream>

int main(int argc, char *[])
{
    {
        std::ofstream out("started.txt.part", std::ios::binary);
        out << argc - 1 << '\n' << std::filesystem::current_path().string();
        if (!out)
            return 1;
    }
    std::error_code error;
    std::filesystem::rename("started.txt.part", "started.txt", error);
    return error ? 1 : 0;
}
