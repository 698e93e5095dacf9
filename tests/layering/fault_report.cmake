# Ends a layering check: each fault on a line of its own, never wrapped as an error's text is,
# then the verdict as the error that fails the test.
function(report_faults faults verdict)
    if(faults)
        list(JOIN faults "\n" report)
        message(NOTICE "${report}")
        message(FATAL_ERROR "${verdict}")
    endif()
endfunction()
