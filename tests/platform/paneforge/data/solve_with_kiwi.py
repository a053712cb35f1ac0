"""Solves the systems of a file with kiwisolver, one system a line, and writes the values of their variables.

A line of input reads: count of variables; then, for each constraint, "c terms constant below above" where terms is
"variable:coefficient,...". Below and above are the priorities at which a value below and above zero is an error.
A line of output is the values, or "unsatisfiable" when the required constraints conflict."""
import sys

import kiwisolver as kiwi

STRENGTHS = {750: kiwi.strength.strong, 500: kiwi.strength.medium, 250: kiwi.strength.weak}


def strength(priority):
    return kiwi.strength.required if priority == 1000 else STRENGTHS[priority]


def solve(line):
    fields = line.split()
    variables = [kiwi.Variable(f"x{index}") for index in range(int(fields[0]))]
    solver = kiwi.Solver()
    try:
        for start in range(1, len(fields), 5):
            _, terms, constant, below, above = fields[start : start + 5]
            expression = float(constant)
            for term in terms.split(","):
                variable, coefficient = term.split(":")
                expression = expression + float(coefficient) * variables[int(variable)]
            below, above = int(below), int(above)
            if below == above:
                solver.addConstraint((expression == 0) | strength(below))
            else:
                if below:
                    solver.addConstraint((expression >= 0) | strength(below))
                if above:
                    solver.addConstraint((expression <= 0) | strength(above))
    except kiwi.UnsatisfiableConstraint:
        return "unsatisfiable"
    solver.updateVariables()
    return " ".join(repr(variable.value()) for variable in variables)


for line in open(sys.argv[1]):
    print(solve(line))
