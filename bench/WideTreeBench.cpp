// A formation with very many direct children: appends, inserts and deletes in the middle, rows and rows' nodes,
// timed per operation at 5,000 and at 50,000 children. Without walking the siblings, the time per operation
// grows far less than the tenfold number of children. Run a Release build.
#include "model/Item.h"
#include "model/OobTree.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace {

struct CTimes
{
    double append = 0, insert = 0, row = 0, childAt = 0, remove = 0;
};

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

CTimes Measure(int children)
{
    const int ops = 10000;
    CTimes t;
    COobTree tree;
    COobNode* army = tree.InsertLast(nullptr, nullptr, "army", 0);
    std::vector<COobNode*> nodes;
    double start = Now();
    for (int i = 0; i < children; ++i)
        nodes.push_back(tree.InsertLast(army, nullptr, "unit", 0));
    t.append = (Now() - start) / children;

    std::mt19937 random(3);
    start = Now();
    for (int i = 0; i < ops; ++i)
        nodes.push_back(tree.InsertAfter(army, nodes[random() % nodes.size()], nullptr, "new", 0));
    t.insert = (Now() - start) / ops;

    long sum = 0;
    start = Now();
    for (int i = 0; i < ops; ++i)
        sum += nodes[random() % nodes.size()]->Row();
    t.row = (Now() - start) / ops;

    start = Now();
    for (int i = 0; i < ops; ++i)
        sum += army->ChildAt(static_cast<int>(random() % nodes.size())) != nullptr;
    t.childAt = (Now() - start) / ops;

    start = Now();
    for (int i = 0; i < ops; ++i) {
        std::size_t k = random() % nodes.size();
        tree.Delete(nodes[k]);
        nodes[k] = nodes.back();
        nodes.pop_back();
    }
    t.remove = (Now() - start) / ops;
    if (sum < 0)
        std::puts("");
    return t;
}

} // namespace

int main()
{
    const CTimes small = Measure(5000);
    const CTimes large = Measure(50000);
    std::printf("%-22s %12s %12s %8s\n", "operation", "5k children", "50k children", "ratio");
    auto line = [](const char* what, double a, double b) {
        std::printf("%-22s %10.0fns %10.0fns %8.2f\n", what, a * 1e9, b * 1e9, b / a);
    };
    line("append", small.append, large.append);
    line("insert in the middle", small.insert, large.insert);
    line("Row()", small.row, large.row);
    line("ChildAt()", small.childAt, large.childAt);
    line("delete in the middle", small.remove, large.remove);
    return 0;
}
