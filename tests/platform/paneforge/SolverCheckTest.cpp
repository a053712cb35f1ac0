/*
 * Checks the layout solver against an independent one on 3000 random systems of weighted linear
 * relations. The systems are written to a file, one per line, and a Python script answers them on
 * its standard output in the same order. Each system is then solved here as well, and both answers
 * are scored by the same error function, priority by priority. Systems the script calls
 * unsatisfiable only need to be reported as broken here.
 */
#include "paneforge/layout/SolverPrivate.h"

#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sstream>

namespace dayloom {
namespace {

// Terms name their variables by index, from 0 to variableCount - 1, and not by solver id. This
// lets the same system be written out, solved and scored.
struct System {
    int variableCount = 0;
    std::vector<Solver::Relation> relations;

    // Two variables and one relation with terms 2 on variable 0 and -1 on variable 1, constant 5
    // and penalties 750 and 0 give "2 c 0:2,1:-1 5 750 0".
    std::string line() const
    {
        std::ostringstream out;
        out << variableCount;
        for (const auto& relation : relations) {
            out << " c ";
            for (std::size_t index = 0; index < relation.terms.size(); ++index)
                out << (index ? "," : "") << relation.terms[index].variable << ':' << relation.terms[index].coefficient;
            out << ' ' << relation.constant << ' ' << relation.penalty.below << ' ' << relation.penalty.above;
        }
        return out.str();
    }

    /// The error at each priority, highest first; the required one included.
    std::map<float, double, std::greater<>> errors(const std::vector<double>& values) const
    {
        // Each priority starts with an entry of zero, so that the test can look any of them up
        // even when no relation uses it.
        std::map<float, double, std::greater<>> errors{{1000, 0}, {750, 0}, {500, 0}, {250, 0}};
        for (const auto& relation : relations) {
            double value = relation.constant;
            for (const auto& term : relation.terms)
                value += term.coefficient * values[term.variable];
            // A penalty of zero leaves that side free. With {750, 0} a value of -3 adds 3 to the
            // error at 750, while +3 costs nothing; with {750, 750} both cost 3.
            if (value < 0 && relation.penalty.below)
                errors[relation.penalty.below] -= value;
            if (value > 0 && relation.penalty.above)
                errors[relation.penalty.above] += value;
        }
        return errors;
    }
};

System randomSystem(std::mt19937& random)
{
    constexpr float priorities[] = {1000, 750, 500, 250};
    constexpr double coefficients[] = {-2, -1, -0.5, 0.5, 1, 2};
    System system;
    system.variableCount = std::uniform_int_distribution(2, 6)(random);
    const int count = std::uniform_int_distribution(2, 9)(random);
    for (int index = 0; index < count; ++index) {
        Solver::Relation relation;
        const int terms = std::uniform_int_distribution(1, 3)(random);
        for (int term = 0; term < terms; ++term)
            relation.add(std::uniform_int_distribution(0, system.variableCount - 1)(random),
                coefficients[std::uniform_int_distribution(0, 5)(random)]);
        // At least one term was added, so an empty list means that they cancelled out, as 2 and -2
        // on the same variable do. Such a relation is left out, and the system may end up with
        // fewer than count.
        if (relation.terms.empty())
            continue;
        relation.constant = std::uniform_int_distribution(-60, 60)(random);
        const auto priority = priorities[std::uniform_int_distribution(0, 3)(random)];
        switch (std::uniform_int_distribution(0, 2)(random)) {
        case 0: relation.penalty = {priority, priority}; break;
        case 1: relation.penalty = {priority, 0}; break;
        default: relation.penalty = {0, priority}; break;
        }
        system.relations.push_back(std::move(relation));
    }
    return system;
}

/// Answers the values, and whether a required constraint was reported broken.
std::pair<std::vector<double>, bool> solveOurselves(const System& system)
{
    Solver solver;
    std::vector<Solver::Id> variables;
    for (int index = 0; index < system.variableCount; ++index)
        variables.push_back(solver.addVariable({}, &variables));
    int tag = 0;
    // Taken by copy, because the indices are replaced by solver ids below while the system must
    // keep its indices for scoring.
    for (auto relation : system.relations) {
        for (auto& term : relation.terms)
            term.variable = variables[term.variable];
        Solver::Id id = Solver::none;
        solver.setConstraint(id, relation, &tag);
    }
    solver.solve();
    std::vector<double> values;
    for (const auto variable : variables)
        values.push_back(solver.value(variable));
    return {values, !solver.takeBroken().empty()};
}

/// An independent solver weighs its priorities instead of ordering them strictly, so its answer may be worse at a
/// high priority but never better: ours must be at least as good, priority by priority, from the highest down.
TEST(Solver, NoAnswerOfAnIndependentSolverIsBetter)
{
    const QString python = "/usr/bin/python3";
    // A Python that cannot be started also gives a nonzero result, so the test is skipped then
    // too.
    if (QProcess::execute(python, {"-c", "import kiwisolver"}) != 0)
        GTEST_SKIP() << "python3-kiwisolver is not installed";

    // The fixed seed repeats the same systems on each run, so a failure can be reproduced.
    std::mt19937 random(20261229);
    std::vector<System> systems;
    for (int index = 0; index < 3000; ++index)
        systems.push_back(randomSystem(random));
    QTemporaryDir folder;
    const auto input = folder.filePath("systems.txt").toStdString();
    {
        // The inner scope closes the stream, and so flushes it, before the script opens the file.
        std::ofstream out(input);
        for (const auto& system : systems)
            out << system.line() << '\n';
    }
    QProcess kiwi;
    kiwi.start(python, {QString(DAYLOOM_TEST_DATA "/solve_with_kiwi.py"), QString::fromStdString(input)});
    ASSERT_TRUE(kiwi.waitForFinished(120'000)) << "the independent solver did not finish";
    ASSERT_EQ(kiwi.exitCode(), 0) << kiwi.readAllStandardError().toStdString();
    std::istringstream answers(kiwi.readAllStandardOutput().toStdString());

    int compared = 0;
    for (const auto& system : systems) {
        std::string answer;
        // A line is read for each system before anything can skip it; otherwise the later answers
        // would be matched to the wrong systems.
        std::getline(answers, answer);
        const auto [ours, isBroken] = solveOurselves(system);
        const auto ourErrors = system.errors(ours);
        if (answer == "unsatisfiable") {
            EXPECT_TRUE(isBroken) << system.line();
            continue;
        }
        std::istringstream values(answer);
        std::vector<double> theirs(system.variableCount);
        for (auto& value : theirs)
            values >> value;
        const auto theirErrors = system.errors(theirs);
        EXPECT_FALSE(isBroken) << system.line();
        for (const auto& [priority, error] : ourErrors) {
            const auto other = theirErrors.at(priority);
            EXPECT_LE(error, other + 1e-6) << "priority " << priority << " in " << system.line();
            // Once ours is clearly better at one priority, lower ones no longer count. Errors of 0
            // at 750 and 9 at 500 beat 2 and 4, although 9 is more than 4.
            if (error < other - 1e-6)
                break;
        }
        ++compared;
    }
    // Keeps the test from passing when nearly all systems were unsatisfiable and hardly any
    // answers were compared.
    EXPECT_GT(compared, 2000);
}

}
}
